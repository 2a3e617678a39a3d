// The VAT listing ("VAT Return", rptVAT) over a book of 200,000 VAT records:
// the generated sales book's 100,000 invoice records of code 1, all of 15
// June 2012, and 100,000 adjustment records of them made through
// clsVATAdjust, 5,000 adjustments of 20 lines spread over the days of 2012.
// Timed: a quarter's listing (July to September, about 25,000 records, all
// of them) through the report data source, grouped by type as the window
// runs it; and a listing of about 10,000 records (37 days of August and
// September) laid out and exported to PDF. Run:
//   build/bin/bench_vat_listing
#include "BenchBook.h"
#include "SalesBenchBook.h"
#include "db/CompanyDatabase.h"
#include "reports/ReportLauncher.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPainter.h"
#include "reports/vat/VAT.h"
#include "vat/clsVATAdjust.h"

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>
#include <sys/resource.h>

namespace {

using namespace orv;
using orv::db::CompanyDatabase;
using orv::reports::VAT;

// 5,000 adjustments of 20 of code 1's records each, one after the other,
// dated day by day through 2012.
void adjustTheYear() {
    clsVATAdjust data;
    const Recordset records = data.Get_Customer_Order(QStringLiteral("Standard Rated"));
    if (records.recordCount() == 0)
        throw std::runtime_error("the sales book holds no VAT records of code 1");
    Recordset header = data.newHeader();
    header.setValue(QStringLiteral("EmployeeID"), Variant(bench::kBenchEmployee));
    header.setValue(QStringLiteral("VAT_Code"), Variant(std::int32_t(1)));
    header.setValue(QStringLiteral("VAT_Rate"), Variant(Currency::fromUnits(7)));
    for (int n = 0; n < 5000; ++n) {
        header.setValue(QStringLiteral("Date"), Variant(QDate(2012, 1, 1).addDays(n * 366 / 5000)));
        Recordset lines = data.newLines();
        for (int i = 0; i < 20; ++i) {
            const int row = (n * 20 + i) % records.recordCount();
            lines.addNew();
            lines.setValue(QStringLiteral("CustomerID"), records.valueAt(row, 0));
            lines.setValue(QStringLiteral("vat_ref"), records.valueAt(row, 2));
            lines.setValue(QStringLiteral("Description"), Variant(QStringLiteral("bench adjustment")));
            lines.setValue(QStringLiteral("VAT_Input_Output"),
                           Variant(Currency::fromRaw((i % 2 ? -100 : 100) * (1 + i))));
            lines.setValue(QStringLiteral("GL_ID"), Variant(std::int32_t(4100)));
        }
        if (data.Send_Order(header, lines) == clsVATAdjust::kFailureText)
            throw std::runtime_error("a bench adjustment was refused: " +
                                     data.lastFailureReason().toStdString());
    }
}

QString keptBook() {
    static const QString path = bench::keptBook(
        QStringLiteral("vat-listing-book-%1-seed1.sqlite").arg(bench::requestedPostings()),
        QStringLiteral("200,000 VAT records on the sales book"),
        bench::generatedSalesBook(bench::requestedPostings()), [](const QString&) { adjustTheYear(); });
    return path;
}

void openKeptBook() {
    if (CompanyDatabase::path() == keptBook() && CompanyDatabase::isOpen())
        return;
    CompanyDatabase::setPath(keptBook());
    CompanyDatabase::handle();
    CompanyDatabase::fileCondition(true);
}

// Every record (the box cleared) of a range of dates, grouped by type.
reports::ShapedRows::Ptr listing(VAT& source, const QDate& from, const QDate& to) {
    source.resultSet(VAT::cmdVAT_Grouping).close();
    source.run(VAT::cmdVAT_Grouping, {Variant(true), Variant(from), Variant(to)});
    return reports::ReportLauncher::layoutRows(source, reports::rptVAT());
}

int recordsOf(const reports::ShapedRows::Ptr& groups) {
    int records = 0;
    for (int g = 0; g < groups->rowCount(); ++g)
        records += groups->children(g)->rowCount();
    return records;
}

void BM_VatListingOfAQuarter(benchmark::State& state) {
    openKeptBook();
    VAT source;
    int records = 0;
    for (auto _ : state)
        records = recordsOf(listing(source, QDate(2012, 7, 1), QDate(2012, 9, 30)));
    if (records == 0)
        state.SkipWithError("the quarter lists nothing");
    state.counters["records"] = records;
    state.counters["book_records"] =
        CompanyDatabase::execute(QStringLiteral("SELECT count(*) FROM VAT_Control")).value(0).toDouble();
}
BENCHMARK(BM_VatListingOfAQuarter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_VatListingToPdf(benchmark::State& state) {
    openKeptBook();
    VAT source;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vat.pdf"));
    int records = 0;
    int pages = 0;
    for (auto _ : state) {
        const auto groups = listing(source, QDate(2012, 8, 1), QDate(2012, 9, 6));
        const reports::ReportDocument doc = reports::ReportPaginator::layOut(reports::rptVAT(), groups, {});
        reports::ReportPainter::exportPdf(doc, path);
        records = recordsOf(groups);
        pages = doc.pageCount();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["records"] = records;
    state.counters["pages"] = pages;
    state.counters["peak_RSS_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_VatListingToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv); // fonts need the gui application
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    keptBook();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CompanyDatabase::closeConnection();
    return 0;
}
