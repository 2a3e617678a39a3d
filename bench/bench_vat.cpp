// The VAT adjustment on the generated sales book (generatedSalesBook), whose
// 100,000 invoices each left a VAT record of code 1, with durable commits: a
// 20-line adjustment of code 1's records through clsVATAdjust.Send_Order,
// and the list the window reads when the clerk picks a code
// (vat_ar_adjust), over a code of its own holding 10,001 records: one
// purchase's and 10,000 adjustments of it. Run:
//   build/bin/bench_vat
#include "BenchBook.h"
#include "BenchTiming.h"
#include "PurchaseBenchBook.h"
#include "SalesBenchBook.h"
#include "db/CompanyDatabase.h"
#include "ui/RecordFields.h"
#include "vat/VATRecord.h"
#include "vat/clsVATAdjust.h"
#include "vat/clsVATSetup.h"

#include <QDate>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using namespace orv;

// The number of the bench's own VAT code. It is stored in the setup record's Credit_Term and on
// the purchase lines' VAT_code.
constexpr int kOwnCode = 9;
// Stored as the code's CompanyName, and later passed to Get_Customer_Order to list this code's
// records.
const QString kOwnName = QStringLiteral("Bench reduced");
// The invoice number of the one purchase billed at kOwnCode. Every adjustment made under that code
// names it as vat_ref.
constexpr int kOwnInvoice = 900001;

// The rate arrives as Latin-1 text such as "5" or "7", a percentage rather than the fraction the
// purchase lines use.
Recordset adjustmentHeader(clsVATAdjust& data, int code, const char* rate) {
    Recordset header = data.newHeader();
    header.setValue(QStringLiteral("EmployeeID"), Variant(bench::kBenchEmployee));
    assignText(header, QStringLiteral("VAT_Code"), QString::number(code));
    assignText(header, QStringLiteral("VAT_Rate"), QString::fromLatin1(rate));
    header.setValue(QStringLiteral("Date"), Variant(QDate(2012, 6, 20)));
    return header;
}

void addAdjustment(Recordset& lines, const Variant& party, const Variant& ref, std::int64_t cents) {
    lines.addNew();
    lines.setValue(QStringLiteral("CustomerID"), party);
    lines.setValue(QStringLiteral("vat_ref"), ref);
    lines.setValue(QStringLiteral("Description"), Variant(QStringLiteral("bench adjustment")));
    // The raw amount is cents*100, so 3 cents gives 300.
    lines.setValue(QStringLiteral("VAT_Input_Output"), Variant(Currency::fromRaw(cents * 100)));
    lines.setValue(QStringLiteral("GL_ID"), Variant(std::int32_t(4100)));
}

// A code of its own at 5 per cent on 2200, a purchase of one item billed at
// it, and 500 adjustments of 20 lines of that purchase's record.
void makeOwnCode() {
    clsVATSetup setup;
    // The VAT values go into fields with other names: Credit_Term carries the code number and
    // Credit_Limit the rate 5.
    Recordset code = buildRecord(vatRecordFields(), true);
    assignText(code, QStringLiteral("GL_ID"), QStringLiteral("2200"));
    assignText(code, QStringLiteral("CompanyName"), kOwnName);
    assignText(code, QStringLiteral("Address"), QStringLiteral("bench code"));
    assignText(code, QStringLiteral("City"), QStringLiteral("VAT-000-001"));
    assignText(code, QStringLiteral("Credit_Term"), QString::number(kOwnCode));
    assignText(code, QStringLiteral("Credit_Limit"), QStringLiteral("5"));
    // Only kFailed.create is treated as a refusal here.
    if (setup.Send_Order(code) == clsVATSetup::kFailed.create)
        throw std::runtime_error("the bench VAT code was refused");

    // The returned receipt number is matched against column 3 of the supplier's list below.
    const std::int64_t grn = bench::receiveGoods(bench::kBenchSupplier, {bench::benchItem(0)}, 1, 7);
    clsPurInv invoice;
    const Recordset pick = invoice.Get_Customer_Order(QStringLiteral("Bench supplier"));
    Recordset lines = invoice.newLines();
    // Only the rows of this receipt are billed, each at quantity 1, so any other received lines of
    // the supplier stay unbilled.
    for (int row = 0; row < pick.recordCount(); ++row)
        if (pick.valueAt(row, 3).toInt64() == grn)
            bench::addPurchaseLine(lines, pick, row, 1);
    assignText(lines, QStringLiteral("VAT_code"), QString::number(kOwnCode));
    // The rate is given as the fraction 0.05 here, while the adjustment header takes "5".
    assignText(lines, QStringLiteral("VAT_rate"), QStringLiteral("0.05"));
    // Posted with party index 0 under kOwnInvoice. On refusal, lastFailureReason is put into the
    // thrown message.
    if (invoice.Send_Order(bench::purchaseHeader(invoice, 0, kOwnInvoice), lines) == clsPurInv::kFailureText)
        throw std::runtime_error("the bench purchase was refused: " +
                                 invoice.lastFailureReason().toStdString());

    clsVATAdjust data;
    const Recordset header = adjustmentHeader(data, kOwnCode, "5");
    // 500 entries of 20 lines make 10,000 adjustments of 1 to 20 cents each. Together with the
    // purchase's own record, they give the 10,001 rows that BM_VatRecordsOfOneCode checks.
    for (int n = 0; n < 500; ++n) {
        Recordset adjustments = data.newLines();
        for (int i = 0; i < 20; ++i)
            addAdjustment(adjustments, Variant(std::int32_t(bench::kBenchSupplier)),
                          Variant(std::int32_t(kOwnInvoice)), 1 + i);
        if (data.Send_Order(header, adjustments) == clsVATAdjust::kFailureText)
            throw std::runtime_error("a bench adjustment was refused: " +
                                     data.lastFailureReason().toStdString());
    }
}

void BM_PostTwentyLineVatAdjustment(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    clsVATAdjust data;
    // Code 1's records, adjusted twenty at a time in turn.
    const Recordset records = data.Get_Customer_Order(QStringLiteral("Standard Rated"));
    // Code 1 at rate "7", matching the "Standard Rated" records listed above.
    const Recordset header = adjustmentHeader(data, 1, "7");
    bench::timeWrites(
        state,
        [&](int n) {
            Recordset lines = data.newLines();
            for (int i = 0; i < 20; ++i) {
                // This cycles through the list just as the sales invoice does: entry n takes rows
                // n*20 to n*20+19, wrapping at recordCount.
                const int row = (n * 20 + i) % records.recordCount();
                // Column 0 gives the party and column 2 the reference. Signs alternate +1, −2, +3
                // … −20, so each entry nets −10 cents.
                addAdjustment(lines, records.valueAt(row, 0), records.valueAt(row, 2),
                              (i % 2 ? -1 : 1) * (1 + i));
            }
            return lines;
        },
        [&](const Recordset& lines) { return data.Send_Order(header, lines) != clsVATAdjust::kFailureText; });
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_PostTwentyLineVatAdjustment)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(bench::posts(400));

void BM_VatRecordsOfOneCode(benchmark::State& state) {
    auto dir = bench::openCopy(state, bench::generatedSalesBook(bench::requestedPostings()));
    // makeOwnCode runs before the timed loop, so its 501 posts are not measured. A refusal throws
    // out of the benchmark.
    makeOwnCode();
    clsVATAdjust data;
    for (auto _ : state) {
        const Recordset rows = data.Get_Customer_Order(kOwnName);
        // The count must be exactly 10,001, as built by makeOwnCode; otherwise the benchmark is
        // skipped with an error.
        if (rows.recordCount() != 10001)
            state.SkipWithError("the code should hold 10,001 unmatched records");
    }
    db::CompanyDatabase::closeConnection();
}
BENCHMARK(BM_VatRecordsOfOneCode)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

// BENCHMARK_MAIN supplies main, which runs both VAT benchmarks registered above.
BENCHMARK_MAIN();
