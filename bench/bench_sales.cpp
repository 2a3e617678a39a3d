// The sales documents on the generated sales book (generatedSalesBook), with
// durable commits: a 20-line invoice through clsSale_Entry.Send_Order, a
// 20-line delivery order through clsDO_Entry.Send_Order whose FIFO lines each
// issue from five layers, a 20-line sales journal entry through
// clsSale_Entry_Adj.Send_Order, and the two lists the invoice reads when the
// clerk picks a customer. Run:
//   build/bin/bench_sales
#include "BenchBook.h"
#include "BenchTiming.h"
#include "SalesBenchBook.h"
#include "db/CompanyDatabase.h"
#include "sales/clsDO_Entry.h"
#include "sales/clsSale_Entry.h"
#include "sales/clsSale_Entry_Adj.h"
#include "ui/RecordFields.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace orv;

// Posts the nth invoice as twenty one-unit lines taken from customer 1's delivered list. The
// header is built once and shared by every post, while the build lambda makes new lines for each
// n.
void BM_PostTwentyLineInvoice(benchmark::State& state) {
    // dir is a local, so whatever openCopy returns stays alive until the function returns, which
    // is after closeConnection has run.
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    clsSale_Entry sale;
    // Customer 1's thousand delivered lines, billed a unit at a time in turn.
    const Recordset delivered = sale.Get_Customer_Order(bench::benchCustomer(1));
    // This header is built once, outside timeWrites, and every post reuses it with customer index
    // 1.
    const Recordset header = bench::benchOrderHeader(sale.newHeader(), 1);
    bench::timeWrites(
        state,
        [&](int n) {
            Recordset lines = sale.newLines();
            for (int i = 0; i < 20; ++i) {
                // Rows cycle through the delivered list. With 1,000 rows, n=0 takes rows 0–19,
                // n=49 takes rows 980–999 and n=50 wraps back to row 0, so a row comes round again
                // only after the whole list has been used.
                const int row = (n * 20 + i) % delivered.recordCount();
                // Column 0 goes in as text and column 3 as a 64-bit number, each with a quantity
                // of 1.
                bench::addInvoiceLine(lines, delivered.valueAt(row, 0).toString(),
                                      delivered.valueAt(row, 3).toInt64(), 1);
            }
            return lines;
        },
        [&](const Recordset& lines) {
            // A post counts as written unless Send_Order returns exactly kFailureText. Any other
            // returned text is taken as success.
            return sale.Send_Order(header, lines) != clsSale_Entry::kFailureText;
        });
    db::CompanyDatabase::closeConnection();
}
// With UseManualTime, the reported time is the one set for each iteration through
// SetIterationTime, not the loop's own wall time. The iteration count comes from
// bench::posts(400).
BENCHMARK(BM_PostTwentyLineInvoice)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::posts(400));

void BM_PostTwentyLineDelivery(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    clsDO_Entry delivery;
    // Uses customer index 2, where the invoice benchmark uses 1.
    const Recordset header = bench::benchOrderHeader(delivery.newHeader(), 2);
    // The deep items hold a hundred layers of two: ten units take five layers.
    bench::timeWrites(
        state,
        [&](int n) {
            Recordset lines = delivery.newLines();
            // Items cycle by (n*20+i) modulo kDeepItems; for example, n=1 and i=3 give item 23
            // whenever kDeepItems is above 23. Each line asks for 10 units.
            for (int i = 0; i < 20; ++i)
                bench::addDeliveryLine(lines, bench::benchItem((n * 20 + i) % bench::kDeepItems), 10);
            return lines;
        },
        [&](const Recordset& lines) {
            return delivery.Send_Order(header, lines) != clsDO_Entry::kFailureText;
        });
    db::CompanyDatabase::closeConnection();
}
// Registered with bench::posts(100), fewer than the 400 given to the other posts.
BENCHMARK(BM_PostTwentyLineDelivery)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::posts(100));

void BM_PostTwentyLineSalesJournalEntry(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    clsSale_Entry_Adj entry;
    // Customer 0, of 10,000 open items: each entry a new item of twenty lines.
    Recordset header = entry.newHeader();
    assignText(header, QStringLiteral("CustomerID"), QString::number(bench::benchCustomerAccount(0)));
    header.setValue(QStringLiteral("EmployeeID"), Variant(bench::kBenchEmployee));
    header.setValue(QStringLiteral("Date"), Variant(QDate(2012, 6, 20)));
    assignText(header, QStringLiteral("Cur_Type"), QStringLiteral("SGD"));
    assignText(header, QStringLiteral("Cur_Rate"), QStringLiteral("1"));
    bench::timeWrites(
        state,
        [&](int n) {
            // The post lambda reads this same header by reference, so it sends the inv_no from the
            // latest build: 800000 for n=0, up to 800399 for n=399.
            header.setValue(QStringLiteral("inv_no"), Variant(std::int32_t(800000 + n)));
            Recordset lines = entry.newLines();
            for (int i = 0; i < 20; ++i) {
                lines.addNew();
                // Even lines go to account 4000 and odd lines to 4100.
                lines.setValue(QStringLiteral("GL_ID"), Variant(std::int32_t(i % 2 ? 4100 : 4000)));
                lines.setValue(QStringLiteral("Description"), Variant(QStringLiteral("bench entry")));
                // Quantities cycle 1, 2, 3 with i%3.
                lines.setValue(QStringLiteral("Qty_to_Bill"), Variant(std::int32_t(1 + i % 3)));
                // The raw price is (100+i)*100: 10000 for i=0, up to 11900 for i=19.
                lines.setValue(QStringLiteral("Unit_Price"), Variant(Currency::fromRaw((100 + i) * 100)));
            }
            return lines;
        },
        [&](const Recordset& lines) {
            return entry.Send_Order(header, lines) != clsSale_Entry_Adj::kFailureText;
        });
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_PostTwentyLineSalesJournalEntry)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::posts(400));

void BM_CustomerOrderList(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    clsSale_Entry sale;
    for (auto _ : state) {
        const Recordset rows = sale.Get_Customer_Order(bench::benchCustomer(1));
        // The benchmark is skipped with an error, not failed, when the count is anything other
        // than exactly 1,000.
        if (rows.recordCount() != 1000)
            state.SkipWithError("customer 1 should have a thousand lines to bill");
    }
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_CustomerOrderList)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_CustomerBalance(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    clsSale_Entry sale;
    for (auto _ : state) {
        // DoNotOptimize keeps recordCount in use, so the balance query is not optimised away.
        const Recordset rows = sale.Get_Balance(bench::benchCustomer(0));
        benchmark::DoNotOptimize(rows.recordCount());
    }
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_CustomerBalance)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

// BENCHMARK_MAIN supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
