// The receivables reports on the generated sales book (generatedSalesBook),
// 100,000 open invoices of 101 customers, run through DE_AR as the "AR
// Reports" window runs them: the ageing, the statement of a customer of
// about a thousand open invoices, the paid and the unpaid invoices, and an
// ageing of 10,000 lines laid out and exported to PDF. Run:
//   build/bin/bench_ar_reports
#include "BenchBook.h"
#include "SalesBenchBook.h"
#include "db/CompanyDatabase.h"
#include "reports/ReportLauncher.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPainter.h"
#include "reports/ShapeGrouper.h"
#include "reports/ar/ArReportLayouts.h"
#include "reports/ar/DE_AR.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace orv;
using orv::reports::DE_AR;

std::unique_ptr<QTemporaryDir> g_book;

void openBook() {
    if (!g_book)
        g_book = bench::openCopy(bench::generatedSalesBook(bench::requestedPostings()));
}

// The whole ageing, grouped twice as the layout reads it.
void BM_ArAgeing(benchmark::State& state) {
    openBook();
    DE_AR source;
    for (auto _ : state) {
        source.resultSet(DE_AR::GrandTotal1).close();
        source.run(DE_AR::GrandTotal1, {});
        const auto lines =
            source.resultSet(DE_AR::GrandTotal1).rows()->flattenChild(QStringLiteral("cmAgeing2_Grouping"));
        if (lines->rowCount() == 0)
            state.SkipWithError("the ageing is empty");
        state.counters["groups"] = double(lines->rowCount());
    }
}
BENCHMARK(BM_ArAgeing)->Unit(benchmark::kMillisecond)->UseRealTime();

// The statement of customer 2, whose open invoices are about a thousand.
void BM_StatementOfAccount(benchmark::State& state) {
    openBook();
    DE_AR source;
    const Variant customer(std::int32_t(bench::benchCustomerAccount(2)));
    for (auto _ : state) {
        source.resultSet(DE_AR::cmSOA_Grouping).close();
        source.run(DE_AR::cmSOA_Grouping, {customer});
        const auto statement = source.resultSet(DE_AR::cmSOA_Grouping).rows();
        if (statement->rowCount() != 1)
            state.SkipWithError("customer 2 should have one statement");
        else
            state.counters["lines"] = double(statement->children(0)->rowCount());
    }
}
BENCHMARK(BM_StatementOfAccount)->Unit(benchmark::kMillisecond)->UseRealTime();

// The paid invoices (none on this book: it reads every customer's legs all
// the same) and the unpaid ones, the 100,000 open invoices.
void BM_ArList(benchmark::State& state, const QString& command) {
    openBook();
    DE_AR source;
    for (auto _ : state) {
        source.resultSet(command).close();
        source.run(command, {});
        state.counters["rows"] = double(source.resultSet(command).rows()->rowCount());
    }
}
BENCHMARK_CAPTURE(BM_ArList, PaidInvoices, DE_AR::cmPaid)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ArList, UnpaidInvoices, DE_AR::cmUnpaid)->Unit(benchmark::kMillisecond)->UseRealTime();

// 10,000 customers' ageing lines in 2,000 groups of five, laid out and
// written to PDF.
void BM_ArAgeingToPdf(benchmark::State& state) {
    std::vector<FieldInfo> fields{{QStringLiteral("customerid"), DataType::Integer, 0},
                                  {QStringLiteral("companyname"), DataType::Text, 40}};
    for (const char* bucket : {"<30dys", "30dys-60dys", "60dys-90dys", "90dys-120dys", ">120dys"})
        fields.push_back({QString::fromLatin1(bucket), DataType::Currency, 0});
    std::vector<std::vector<Variant>> rows;
    for (int i = 0; i < 10000; ++i)
        rows.push_back({Variant(std::int32_t(10000 + i)), Variant(QStringLiteral("Customer %1").arg(i)),
                        Variant(Currency::fromRaw(qint64(i / 5) * 1234500)), Variant(Currency()),
                        Variant(Currency::fromRaw(-250000)), Variant(Currency()), Variant(Currency())});
    const DE_AR source;
    const auto grouped = reports::ShapeGrouper::group(
        source.command(DE_AR::GrandTotal1).shape(),
        reports::ShapedRows::fromRecordset(Recordset::detached(std::move(fields), std::move(rows))));
    const reports::ReportLayout& layout = reports::rptAgeing2();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ageing.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const auto lines = grouped->flattenChild(QStringLiteral("cmAgeing2_Grouping"));
        const reports::ReportDocument doc = reports::ReportPaginator::layOut(layout, lines, {});
        reports::ReportPainter::exportPdf(doc, path);
        pages = doc.pageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ArAgeingToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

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
    g_book.reset();
    db::CompanyDatabase::closeConnection();
    return 0;
}
