// The two credit notes on the generated purchase book (generatedPurchaseBook,
// the sales book with purchases on it), with durable commits: a 20-line sales
// credit note through clsSale_CN.Send_Order crediting a unit of twenty of the
// invoice lines of customer 0 (10,000 one-line invoices), a 20-line purchase
// credit note through clsPurCN.Send_Order crediting a unit of twenty billed
// lines of a supplier, and the sales credit note's list of customer 0's
// billed lines, whole and a page at a time. Run:
//   build/bin/bench_credit_notes
#include "BenchBook.h"
#include "BenchTiming.h"
#include "PurchaseBenchBook.h"
#include "SalesBenchBook.h"
#include "db/CompanyDatabase.h"
#include "purchases/clsPurCN.h"
#include "sales/clsSale_CN.h"
#include "ui/RecordFields.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <utility>

namespace {

using namespace orv;

// A line crediting a unit of a row of a pick list, copied cell by cell as the
// window copies a dropped row.
void addCreditLine(Recordset& lines, const std::vector<const char*>& fields, const Recordset& pick, int row) {
    lines.addNew();
    for (int i = 0; i < 10; ++i)
        assignText(lines, QLatin1String(fields[i]), pick.valueAt(row, i).toString());
    lines.setValue(QStringLiteral("Description"), Variant(QStringLiteral("bench credit")));
    lines.update();
}

void BM_PostTwentyLineSalesCredit(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedPurchaseBook(bench::requestedPostings()));
    clsSale_CN credit;
    const Recordset billed = credit.Get_Customer_Order(bench::benchCustomer(0));
    Recordset header = credit.newHeader();
    header.setValue(QStringLiteral("CustomerID"), Variant(QString::number(bench::benchCustomerAccount(0))));
    header.setValue(QStringLiteral("EmployeeID"), Variant(bench::kBenchEmployee));
    bench::timeWrites(
        state,
        [&](int n) {
            Recordset lines = credit.newLines();
            for (int i = 0; i < 20; ++i) {
                addCreditLine(lines,
                              {"Product_No", "Qty_bill", "Qty_cn", "Sell_Price", "INV_No", "Do_no",
                               "Cur_Type", "Cur_Rate", "VAT_code", "VAT_rate"},
                              billed, (n * 20 + i) % billed.recordCount());
                lines.setValue(QStringLiteral("Qty_to_cn"), Variant(std::int32_t{1}));
                lines.setValue(QStringLiteral("date_dt"), Variant(QDate(2012, 12, 20)));
                lines.update();
            }
            return lines;
        },
        [&](const Recordset& lines) { return credit.Send_Order(header, lines) != clsSale_CN::kFailureText; });
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_PostTwentyLineSalesCredit)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::posts(400));

void BM_PostTwentyLinePurchaseCredit(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedPurchaseBook(bench::requestedPostings()));
    clsPurCN credit;
    // Each supplier's hundred billed lines give five notes of twenty lines.
    std::vector<Recordset> billed;
    for (int s = 1; s <= bench::kBenchSuppliers; ++s)
        billed.push_back(credit.Get_Customer_Order(bench::benchSupplier(s)));
    bench::timeWrites(
        state,
        [&](int n) {
            const int s = n % bench::kBenchSuppliers;
            Recordset header = credit.newHeader();
            header.setValue(QStringLiteral("CustomerID"),
                            Variant(QString::number(bench::benchSupplierAccount(s + 1))));
            header.setValue(QStringLiteral("EmployeeID"), Variant(bench::kBenchEmployee));
            header.setValue(QStringLiteral("inv_number"), Variant(std::int32_t(9000 + n)));
            header.setValue(QStringLiteral("date_dt"), Variant(QDate(2012, 12, 20)));
            Recordset lines = credit.newLines();
            for (int i = 0; i < 20; ++i) {
                addCreditLine(lines,
                              {"ProductID", "Qty_Bill", "Qty_CN", "Buying_Price", "inv_no", "GRN_No",
                               "Cur_Type", "Cur_Rate", "VAT_code", "VAT_rate"},
                              billed[s], ((n / bench::kBenchSuppliers) * 20 + i) % billed[s].recordCount());
                lines.setValue(QStringLiteral("Qty_to_CN"), Variant(std::int32_t{1}));
                lines.update();
            }
            return std::make_pair(header, lines);
        },
        [&](const std::pair<Recordset, Recordset>& input) {
            return credit.Send_Order(input.first, input.second) != clsPurCN::kFailureText;
        });
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_PostTwentyLinePurchaseCredit)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::posts(400));

void BM_CustomerCreditList(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedPurchaseBook(bench::requestedPostings()));
    clsSale_CN credit;
    for (auto _ : state) {
        const Recordset rows = credit.Get_Customer_Order(bench::benchCustomer(0));
        if (rows.recordCount() < 10000)
            state.SkipWithError("customer 0 should have 10,000 billed lines to credit");
    }
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_CustomerCreditList)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_CustomerCreditListPage(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedPurchaseBook(bench::requestedPostings()));
    clsSale_CN credit;
    for (auto _ : state) {
        const Recordset rows = credit.Get_Customer_Order(bench::benchCustomer(0), QString(), 50);
        benchmark::DoNotOptimize(rows.recordCount());
    }
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_CustomerCreditListPage)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

BENCHMARK_MAIN();
