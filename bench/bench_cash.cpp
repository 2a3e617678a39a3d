// The cash-flow reports on the generated sales book (generatedSalesBook),
// whose 100,000 invoices are open items on a book of a million postings,
// through the report data source as the "Cash module Report" window runs
// them: the forecast, the actual bank movement of a year after 2,000 bank
// adjustments of five lines each through clsCashPymnt_Adj, and the forecast
// printed to PDF. Run:
//   build/bin/bench_cash
#include "BenchBook.h"
#include "BenchTiming.h"
#include "SalesBenchBook.h"
#include "cash/clsCashPymnt_Adj.h"
#include "db/CompanyDatabase.h"
#include "reports/ReportLauncher.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPainter.h"
#include "reports/cash/CashReportLayouts.h"
#include "reports/cash/DE_Cash.h"
#include "ui/RecordFields.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

using namespace orv;
using orv::reports::DE_Cash;

constexpr int kBank = 1000; // the starter chart's Cash at Bank

// The bank, then 2,000 adjustments of 2012 from it, each of five lines on the
// generated book's own accounts, as the window hands them to its class.
bool adjustTheBank() {
    bench::generatingWrites();
    bench::request(
        QStringLiteral("INSERT INTO Temp_Bank (Bank_Code_VC, Bank_name, Function_type) VALUES (?, ?, 'C')"),
        {Variant(std::int32_t(kBank)), Variant(QStringLiteral("Bench bank"))});
    clsCashPymnt_Adj data;
    Recordset header = data.newHeader();
    header.setValue(QStringLiteral("EmployeeID"), Variant(bench::kBenchEmployee));
    assignText(header, QStringLiteral("Bank_Code_VC"), QString::number(kBank));
    for (int n = 0; n < 2000; ++n) {
        header.setValue(QStringLiteral("Date"), Variant(QDate(2012, 1 + n % 12, 1 + n % 28)));
        assignText(header, QStringLiteral("Chq_No_VC"), QStringLiteral("BA%1").arg(n));
        Recordset lines = data.newLines();
        for (int i = 0; i < 5; ++i) {
            lines.addNew();
            assignText(lines, QStringLiteral("GL_ID"),
                       QString::number(bench::kFirstBenchAccount + (n + i) % 100));
            assignText(lines, QStringLiteral("Descrip_VC"), QStringLiteral("bench adjustment"));
            assignText(lines, QStringLiteral("Amount_NU"), QString::number(10 + i - 2 * (n % 7)));
        }
        if (data.Send_Order(header, lines) == clsCashPymnt_Adj::kFailureText)
            return false;
    }
    return true;
}

void runReport(benchmark::State& state, const QString& command, const std::vector<Variant>& inputs) {
    DE_Cash source;
    for (auto _ : state) {
        source.resultSet(command).close();
        source.run(command, inputs);
        const auto rows = source.resultSet(command).rows()->rowCount();
        if (rows == 0)
            state.SkipWithError("the report is empty");
        state.counters["rows"] = double(rows);
    }
}

void BM_CashFlowForecast(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    runReport(state, DE_Cash::cmCF_forecast, {});
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_CashFlowForecast)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ActualCashFlowOfAYear(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    if (!adjustTheBank()) {
        state.SkipWithError("a bank adjustment was refused");
        return;
    }
    runReport(state, DE_Cash::cmCF_Actual, {Variant(std::int32_t{2012})});
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_ActualCashFlowOfAYear)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ForecastToPdf(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    DE_Cash source;
    const reports::ReportLayout& layout = reports::rptCF_forecast();
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("forecast.pdf"));
    int pages = 0;
    int rows = 0;
    for (auto _ : state) {
        source.resultSet(DE_Cash::cmCF_forecast).close();
        source.run(DE_Cash::cmCF_forecast, {});
        const auto shaped = reports::ReportLauncher::layoutRows(source, layout);
        const reports::ReportDocument doc = reports::ReportPaginator::layOut(layout, shaped, {});
        reports::ReportPainter::exportPdf(doc, path);
        pages = doc.pageCount();
        rows = source.resultSet(DE_Cash::cmCF_forecast).rows()->rowCount();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pages"] = pages;
    state.counters["rows"] = rows;
    state.counters["peak_RSS_MB"] = double(usage.ru_maxrss) / 1024.0;
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_ForecastToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv); // fonts need the gui application
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
