// The translation and its reversal of a period's open foreign-currency items
// on the generated sales book with a FOREIGN customer of 10,000 open USD
// invoices (10,000 one-line invoices at 1.25, through the delivery and
// invoice data classes) and a closing rate for June 2012: the list read for
// the period, the 10,000 lines filled from it with their amounts, and the
// document posted, as one timed step; then the same for the reversal. Run:
//   build/bin/bench_forex
#include "BenchBook.h"
#include "BenchTiming.h"
#include "SalesBenchBook.h"
#include "db/CompanyDatabase.h"
#include "forex/ForexLines.h"
#include "forex/clsAP_Forex.h"
#include "sales/clsDO_Entry.h"
#include "sales/clsSale_Entry.h"
#include "ui/RecordFields.h"
#include "values/Money.h"

#include <QDate>
#include <benchmark/benchmark.h>
#include <chrono>
#include <stdexcept>

namespace {

using namespace orv;

// Number passed to benchCustomerAccount and benchCustomer, so the ledger account, the customer
// row, the invoice headers and the deliveries all name the same customer.
constexpr int kForeignCustomer = 200; // account 8200
// Both the number of invoices made and the exact list length translateAll demands: 500 deliveries
// of 20 items give 10,000 one-line invoices.
constexpr int kItems = 10000;

// Each data class reports a refused document by returning its kFailureText as the number, so
// comparing to it and throwing stops the book's setup at the first refusal.
void post(const QString& number, const QString& failure, const char* what) {
    if (number == failure)
        throw std::runtime_error(what);
}

// The foreign customer, June's closing rate, the goods and the 10,000 invoices.
void foreignSales() {
    // The debtor's ledger account is inserted first, under the same number the customer row below
    // is given.
    bench::request(
        QStringLiteral("INSERT INTO Temp_COA (GL_ID, GL_Name_VC, Acct_Type, BS_Category_VC, "
                       "Sub_Category_VC, Status_bt, Function_type) VALUES (?, 'Bench foreign debtor', "
                       "'BS', 'ASSETS', 'TRADE DEBTORS', 1, 'C')"),
        {Variant(std::int32_t(bench::benchCustomerAccount(kForeignCustomer)))});
    // The customer is kept in USD, the currency the invoice header and the closing rate below also
    // use.
    bench::request(
        QStringLiteral("INSERT INTO Temp_Customers (customerid, CompanyName, Address, City, Region, "
                       "PostalCode, Country, Phone, Credit_Term, Credit_Limit, Cur_Type, UnRG, UnRL, RG, "
                       "RL, Forex, Function_type) VALUES (?, ?, '1 Main St', 'Boston', 'East', '02101', "
                       "'USA', '65551234', 30, 99999999, 'USD', 4210, 6510, 4200, 6500, 1, 'C')"),
        {Variant(std::int32_t(bench::benchCustomerAccount(kForeignCustomer))),
         Variant(bench::benchCustomer(kForeignCustomer))});
    // June 2012 closes at 1.30 while the invoices are billed at 1.25, so every open item has a
    // difference to translate.
    clsAP_Forex rates;
    Recordset header = rates.newHeader();
    header.setValue(QStringLiteral("EmployeeID"), Variant(bench::kBenchEmployee));
    header.setValue(QStringLiteral("Date"), Variant(QDate(2012, 6, 30)));
    Recordset rate = rates.newLines();
    rate.addNew();
    for (const auto& [field, text] : {std::pair{"Year_TI", "2012"},
                                      {"Period_SI", "6"},
                                      {"Country", "UNITED STATES"},
                                      {"Cur_Type", "USD"},
                                      {"Clsg_Rate", "1.30"}})
        assignText(rate, QLatin1String(field), QLatin1String(text));
    post(rates.Send_Order(header, rate), clsAP_Forex::kFailureText, "the closing rate was refused");

    // Twenty items are delivered and invoiced over and over, and they are received before the
    // first delivery draws on them.
    std::vector<QString> items;
    for (int i = 0; i < 20; ++i)
        items.push_back(bench::benchItem(bench::kDeepItems + i));
    bench::receiveGoods(bench::kBenchSupplier, items, kItems / 20, 7);
    clsDO_Entry delivery;
    clsSale_Entry sale;
    // One header, set to USD at 1.25, serves every invoice; only the lines change.
    Recordset billed = bench::benchOrderHeader(sale.newHeader(), kForeignCustomer);
    assignText(billed, QStringLiteral("Cur_Type"), QStringLiteral("USD"));
    assignText(billed, QStringLiteral("Cur_Rate"), QStringLiteral("1.25"));
    // Each delivery carries one unit of each of the 20 items; each line is then invoiced on its
    // own, tied to the delivery by the number its Send_Order returned.
    for (int order = 0; order < kItems / 20; ++order) {
        Recordset lines = delivery.newLines();
        for (const QString& item : items)
            bench::addDeliveryLine(lines, item, 1);
        const QString number =
            delivery.Send_Order(bench::benchOrderHeader(delivery.newHeader(), kForeignCustomer), lines);
        post(number, clsDO_Entry::kFailureText, "a delivery was refused");
        for (const QString& item : items) {
            Recordset line = sale.newLines();
            bench::addInvoiceLine(line, item, number.toLongLong(), 1);
            post(sale.Send_Order(billed, line), clsSale_Entry::kFailureText, "an invoice was refused");
        }
    }
}

// The kept book's name carries the posting count, so each size of sales book keeps its own foreign
// copy; the generator ignores the path it is given and runs foreignSales.
QString forexBook() {
    const std::int64_t postings = bench::requestedPostings();
    return bench::keptBook(
        QStringLiteral("forex-book-%1-seed1.sqlite").arg(postings),
        QStringLiteral("10,000 foreign invoices on the %1-posting sales book").arg(postings),
        bench::generatedSalesBook(postings), [](const QString&) { foreignSales(); });
}

// The list read, every row made a line with its amount, and the document
// posted: the clerk's whole translation (or reversal) of the period.
bool translateAll(ForexLines& data, int year, int period) {
    const Recordset listed = data.Get_Customer_Order(QStringLiteral("6"));
    Recordset lines = data.newLines();
    // Each listed row becomes one line: its first seven columns are copied by position, and column
    // 7 gets the translated amount.
    for (int r = 0; r < listed.recordCount(); ++r) {
        lines.addNew();
        for (int c = 0; c < 7; ++c)
            lines.setValue(c, listed.valueAt(r, c));
        // The open amount is column 2 less column 3, taken on raw values; it is translated with
        // the rates in columns 5 and 6.
        const Currency open =
            Currency::fromRaw(lines.value(2).toCurrency().raw() - lines.value(3).toCurrency().raw());
        lines.setValue(
            7, Variant(line::translated(open, lines.value(5).toCurrency(), lines.value(6).toCurrency())));
    }
    Recordset header = data.newHeader();
    header.setValue(QStringLiteral("EmployeeID"), Variant(bench::kBenchEmployee));
    assignText(header, QStringLiteral("Year"), QString::number(year));
    assignText(header, QStringLiteral("Period"), QString::number(period));
    // A list of any length other than kItems fails the step, and because && short-circuits, a
    // short list is never posted.
    return listed.recordCount() == kItems && data.Send_Order(header, lines) != ForexLines::kFailureText;
}

// Each iteration opens a fresh copy, so every run translates or reverses an untouched book. A
// reversal first needs June's translation, which is posted before the clock starts. Only the one
// step is timed, and the connection is closed before the copy's folder goes.
void timeOnce(benchmark::State& state, bool reversal) {
    for (auto _ : state) {
        auto dir = bench::openCopy(state, forexBook());
        clsFX_AR translation;
        clsFX_Reversal_AR reverse;
        if (reversal && !translateAll(translation, 2012, 6))
            state.SkipWithError("the translation was refused");
        const auto start = std::chrono::steady_clock::now();
        const bool posted = reversal ? translateAll(reverse, 2012, 7) : translateAll(translation, 2012, 6);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        if (!posted)
            state.SkipWithError("the document was refused or the list was short");
        db::CompanyDatabase::closeConnection();
    }
}

void BM_TranslateTenThousandItems(benchmark::State& state) {
    timeOnce(state, false);
}
// Three runs, each paying for a new copy of the book, which is left out of the manual time.
BENCHMARK(BM_TranslateTenThousandItems)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

void BM_ReverseTenThousandItems(benchmark::State& state) {
    timeOnce(state, true);
}
BENCHMARK(BM_ReverseTenThousandItems)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

} // namespace

BENCHMARK_MAIN();
