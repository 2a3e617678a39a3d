// The customer collection on the generated sales book (generatedSalesBook),
// whose customer 0 holds 10,000 open invoices, with durable commits: a
// collection allocating 20 of them through clsCashRec.Send_Order, and the
// list the window reads when the clerk picks that customer
// (store_cust_receipt). Run:
//   build/bin/bench_settle
#include "BenchBook.h"
#include "BenchTiming.h"
#include "SalesBenchBook.h"
#include "cash/clsCashRec.h"
#include "db/CompanyDatabase.h"
#include "ui/RecordFields.h"

#include <QDate>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using namespace orv;

constexpr int kBank = 1000; // the starter chart's Cash at Bank

// The bank the collections are paid into, through the bank set-up's request.
void addBank() {
    bench::request(
        QStringLiteral("INSERT INTO Temp_Bank (Bank_Code_VC, Bank_name, Function_type) VALUES (?, ?, 'C')"),
        {Variant(std::int32_t(kBank)), Variant(QStringLiteral("Bench bank"))});
}

void BM_PostTwentyItemCollection(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    addBank();
    clsCashRec data;
    const Recordset items = data.Get_Customer_Order(bench::benchCustomer(0));
    if (items.recordCount() < 20) {
        state.SkipWithError("customer 0 should hold 10,000 open invoices");
        return;
    }
    Recordset header = data.newHeader();
    assignText(header, QStringLiteral("CustomerID"), QString::number(bench::benchCustomerAccount(0)));
    header.setValue(QStringLiteral("EmployeeID"), Variant(bench::kBenchEmployee));
    header.setValue(QStringLiteral("Date"), Variant(QDate(2012, 6, 30)));
    assignText(header, QStringLiteral("Cur_Type"), QStringLiteral("SGD"));
    assignText(header, QStringLiteral("Pymnt_Rate"), QStringLiteral("1"));
    assignText(header, QStringLiteral("Bank_Code_VC"), QString::number(kBank));
    bench::timeWrites(
        state,
        [&](int n) {
            // Each collection takes 1.00 off twenty invoices in turn, as the
            // window's lines copied from the list carry them.
            assignText(header, QStringLiteral("Chq_No_VC"), QStringLiteral("B%1").arg(n));
            Recordset lines = data.newLines();
            for (int i = 0; i < 20; ++i) {
                const int row = (n * 20 + i) % items.recordCount();
                lines.addNew();
                for (const auto& [field, column] : {std::pair{0, 0}, {2, 1}, {3, 2}, {6, 4}})
                    lines.setValue(field, items.valueAt(row, column));
                lines.setValue(QStringLiteral("Description"), Variant(QStringLiteral("bench collection")));
                assignText(lines, QStringLiteral("allocate"), QStringLiteral("1"));
            }
            return lines;
        },
        [&](const Recordset& lines) { return data.Send_Order(header, lines) != clsCashRec::kFailureText; });
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_PostTwentyItemCollection)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::posts(400));

void BM_OpenItemsOfACustomer(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    clsCashRec data;
    for (auto _ : state) {
        const Recordset rows = data.Get_Customer_Order(bench::benchCustomer(0));
        if (rows.recordCount() != 10000)
            state.SkipWithError("customer 0 should hold 10,000 open invoices");
    }
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_OpenItemsOfACustomer)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

BENCHMARK_MAIN();
