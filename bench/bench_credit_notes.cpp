// The two credit notes on the generated purchase book (generatedPurchaseBook,
// the sales book with purchases on it), with durable commits: a 20-line sales
// credit note through clsSale_CN.Send_Order crediting a unit of twenty of the
// invoice lines of customer 0 (10,000 one-line invoices), a 20-line purchase
// credit note through clsPurCN.Send_Order crediting a unit of twenty billed
// lines of a supplier, and the sales credit note's list of customer 0's
// billed lines, whole and a page at a time; and a purchase credit note on
// invoices already credited many times. Run:
//   build/bin/bench_credit_notes
#include "BenchBook.h"
#include "BenchTiming.h"
#include "PurchaseBenchBook.h"
#include "SalesBenchBook.h"
#include "db/CompanyDatabase.h"
#include "purchases/clsPurCN.h"
#include "sales/clsSale_CN.h"
#include "ui/RecordFields.h"

#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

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

// A 20-line purchase credit note on invoices already credited many times: a
// unit of the same twenty billed lines of supplier 1 credited again at every
// note, 19 notes in all (a line bills 20 units). Each note's time is kept:
// first_ms and last_ms are the first note's and the last's, which should be
// alike however many credits the invoices already hold.
void BM_PostPurchaseCreditOnCreditedInvoices(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedPurchaseBook(bench::requestedPostings()));
    clsPurCN credit;
    std::vector<double> ms;
    for (auto _ : state) {
        // The list as the window reads it before each note: what each line has left.
        const Recordset billed = credit.Get_Customer_Order(bench::benchSupplier(1));
        Recordset header = credit.newHeader();
        header.setValue(QStringLiteral("CustomerID"),
                        Variant(QString::number(bench::benchSupplierAccount(1))));
        header.setValue(QStringLiteral("EmployeeID"), Variant(bench::kBenchEmployee));
        header.setValue(QStringLiteral("inv_number"), Variant(std::int32_t(9500 + int(ms.size()))));
        header.setValue(QStringLiteral("date_dt"), Variant(QDate(2012, 12, 20)));
        Recordset lines = credit.newLines();
        for (int i = 0; i < 20; ++i) {
            addCreditLine(lines,
                          {"ProductID", "Qty_Bill", "Qty_CN", "Buying_Price", "inv_no", "GRN_No", "Cur_Type",
                           "Cur_Rate", "VAT_code", "VAT_rate"},
                          billed, i);
            lines.setValue(QStringLiteral("Qty_to_CN"), Variant(std::int32_t{1}));
            lines.update();
        }
        const auto start = std::chrono::steady_clock::now();
        const bool written = credit.Send_Order(header, lines) != clsPurCN::kFailureText;
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        ms.push_back(took.count() * 1000.0);
        if (!written)
            state.SkipWithError("the credit note was refused");
    }
    state.counters["first_ms"] = ms.empty() ? 0.0 : ms.front();
    state.counters["last_ms"] = ms.empty() ? 0.0 : ms.back();
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_PostPurchaseCreditOnCreditedInvoices)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(19);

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
