// The foreign-exchange documents as the database posts them, written through
// their own data classes: closing rates on record per year, period and
// currency; the translation of open foreign invoices at a closing rate into
// unrealised gain or loss; its exact reversal; and settlements waiting for
// the reversal.
#include "db/CompanyDatabase.h"
#include "db/RefusalReasons.h"
#include "purchases/clsPurCN.h"
#include "support/ForexBook.h"
#include "support/Refusal.h"
#include "values/Money.h"

using namespace orv;
using test::ClosingRate;
using test::SettleNote;

namespace {

// Default failure text that refused() expects; writes whose document reports a different failure
// text pass their own.
const QString kFailure = QStringLiteral("Error Entering Order");

// Every test starts with a June 2010 USD closing rate of 1.30, one open foreign customer invoice
// and one open foreign supplier invoice, so the translations and reversals below have items to
// work on.
class ForexTest : public test::ForexBook {
protected:
    void SetUp() override {
        ForexBook::SetUp();
        // A post returns the new document's number as text, and zero means it was refused with
        // lastReason holding why. Without this June rate no item would be offered for translation
        // in period 6.
        ASSERT_NE(postRates({{2010, 6, "1.30"}}).toLongLong(), 0) << lastReason.toStdString();
        // 1,070.00 USD each: the customer's at 1.25 (1,337.50), the supplier's at 3.80 (4,066.00).
        customerItem = sellTo(kForeign, 10, QStringLiteral("100"), QStringLiteral("1.25"));
        // The supplier invoice gets the fixed number 8001, which the tests use directly as the
        // payable item; only the customer invoice's number is kept, in customerItem.
        buyFrom(kForeignSupplier, 8001, 10, QStringLiteral("100"), QStringLiteral("3.80"));
    }

    // The legs of one document: "leg account amount date", in order.
    QString legs(const QString& docId) {
        // Amount_NU is held in ten-thousandths, so dividing by 10000.0 and printing two decimals
        // gives the currency figure (335000 prints as 33.50). Ordering by Entry_ID keeps the legs
        // in posting order, so the expected strings list the party leg first.
        return scalar(
            QStringLiteral("SELECT group_concat(Leg || ' ' || GL_ID || ' ' || printf('%.2f', Amount_NU / "
                           "10000.0) || ' ' || date_dt, ', ') FROM (SELECT * FROM Ledger_T WHERE "
                           "Post_Seq = 'DOC' AND Post_No = %1 ORDER BY Entry_ID)")
                .arg(docId));
    }
    // Rows of every table a foreign-exchange document writes.
    QString written() {
        // Counts of all eight tables joined by '/'. Comparing the string before and after a
        // refused write shows that no row was left in any of them, not only in the document's own
        // table.
        return scalar(QStringLiteral(
            "SELECT (SELECT count(*) FROM Document_T) || '/' || (SELECT count(*) FROM Forex_Master_Org_T) || "
            "'/' || (SELECT count(*) FROM Forex_Master_T) || '/' || (SELECT count(*) FROM "
            "Forex_Unrealised_T) "
            "|| '/' || (SELECT count(*) FROM Forex_Unrealised_AR_T) || '/' || (SELECT count(*) FROM "
            "Forex_Reversal_T) || '/' || (SELECT count(*) FROM Forex_Reversal_AR_T) || '/' || (SELECT "
            "count(*) FROM Ledger_T)"));
    }
    // A write refused for its reason, leaving nothing.
    void refused(const DataClass& data, const std::function<QString()>& post, const QString& reason,
                 const QString& failureText = kFailure,
                 std::source_location at = std::source_location::current()) {
        // The snapshot is taken before post() runs, since post() is called in the next line's
        // argument list and writes at once.
        const QString before = written();
        // `at` forwards the caller's location, so a failure points at the test line rather than at
        // this helper.
        test::expectRefused(data, post(), failureText, reason, at);
        EXPECT_EQ(written(), before) << "nothing of a refused document stays (" << reason.toStdString()
                                     << ")";
    }
    QString translateCustomer(int year = 2010, int period = 6,
                              const std::function<void(Recordset&)>& edit = {}) {
        // Only customerItem goes into the document. The text "6" is the period whose offered list
        // is read, while year and period are the document's own. `edit` lets a test alter or
        // append rows before posting, to provoke one refusal.
        return postForex(fxReceivables, {customerItem}, year, period, QStringLiteral("6"), edit);
    }

    // Settlement details matching each party as billed: the customer at 1.25 and the supplier at
    // 3.80. A settlement at these rates therefore carries no realised difference.
    const SettleNote boston{
        .party = "1210", .partyName = "Boston Imports", .currency = "USD", .rate = "1.25"};
    const SettleNote ohio{.party = "2020", .partyName = "Ohio Tools", .currency = "USD", .rate = "3.80"};
    // The customer invoice's number, assigned in SetUp once the sale is written.
    qint64 customerItem = 0;
};

} // namespace

TEST_F(ForexTest, ClosingRatesAreKeptPerYearPeriodAndCurrencyTheLastPostingReplacingTheRate) {
    // Two USD rates are on record: the June one posted in SetUp and a December 2010 rate of 1.29
    // that already exists before it.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(Year_TI || '/' || Period_SI || ' ' || Country || ' ' || "
                              "Cur_Type || ' ' || Clsg_Rate, ', ') FROM Forex_Master_T WHERE Cur_Type = "
                              "'USD'")),
        QStringLiteral("2010/12 UNITED STATES USD 1.29, 2010/6 UNITED STATES USD 1.3"));
    // The lookup is by country name and matches the lower-case "united states". It lists exactly
    // the two USD rows, June first.
    Recordset listed = rates.Get_Customer_Order(QStringLiteral("united states"));
    ASSERT_EQ(listed.recordCount(), 2);
    // Columns 0, 1, 3 and 4 hold year, period, currency and rate, giving "2010", "6", "USD",
    // "1.3".
    EXPECT_EQ(listed.valueAt(0, 0).toString() + listed.valueAt(0, 1).toString() +
                  listed.valueAt(0, 3).toString() + listed.valueAt(0, 4).toString(),
              QStringLiteral("20106USD1.3"));
    // One document re-posts June and adds July, and June's row is replaced rather than duplicated.
    const QString again = postRates({{2010, 6, "1.3125"}, {2010, 7, "1.31"}});
    ASSERT_NE(again.toLongLong(), 0) << lastReason.toStdString();
    // Both rows now carry the new document's number and the same date, 2010-06-30, July's row
    // included. The date is the posting's, not the period's end. Period_SI < 12 leaves December
    // out.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT group_concat(Period_SI || ' ' || Clsg_Rate || ' ' || posting_no || ' ' "
                  "|| date_dt, ', ') FROM Forex_Master_T WHERE Year_TI = 2010 AND Period_SI < 12")),
              QStringLiteral("6 1.3125 %1 2010-06-30, 7 1.31 %1 2010-06-30").arg(again));
    // Forex_Master_Org_T keeps the document's own two lines under its number, while Forex_Master_T
    // keeps one row per year, period and currency.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) || ' ' || MIN(posting_no) FROM Forex_Master_Org_T WHERE "
                                    "posting_no = ") +
                     again),
              QStringLiteral("2 ") + again);
    // Country details are also found by name regardless of case: "JAPAN" finds the row named
    // "Japan".
    EXPECT_EQ(rates.Get_Customer_Details(QStringLiteral("JAPAN")).value(QStringLiteral("Name")).toString(),
              QStringLiteral("Japan"));

    // Each bad line is refused on its own, with its reason, and leaves no row behind. `l = line`
    // copies the line into the lambda that refused() calls.
    for (const auto& [line, reason] : std::vector<std::pair<ClosingRate, QString>>{
             {{2010, 13, "1.3"}, "period outside 1 to 12"},
             {{1899, 6, "1.3"}, "year outside 1900 to 2999"},
             {{2010, 6, ""}, "closing rate missing or not above 0"},
             {{2010, 6, "0"}, "closing rate missing or not above 0"},
             {{2010, 6, "1.3", "EUR"}, "another currency than the country's"},
             {{2010, 6, "1.3", "USD", "ATLANTIS"}, "unknown country"}})
        refused(
            rates, [&, l = line] { return postRates({l}); }, reason);
    // The first line is sound, but a second line whose currency is not its country's refuses the
    // whole document, so the sound line is not written either.
    refused(
        rates,
        [&] {
            return postRates({{2010, 8, "1.3"}, {2010, 8, "1.4", "USD", "SINGAPORE"}});
        },
        "another currency than the country's");
    // Two lines for the same year, period and currency in one document are refused, although a
    // later document may replace a rate as shown above.
    refused(
        rates,
        [&] {
            return postRates({{2010, 8, "1.3"}, {2010, 8, "1.4"}});
        },
        "the same rate twice in one document");
}

TEST_F(ForexTest, ATranslationPostsTheShownAmountOnThePartyAgainstUnrealisedGainOrLoss) {
    // 400 of the 1,070 USD is taken off the customer invoice against account 4100 at the billed
    // rate, leaving 670 USD open for June's translation.
    ASSERT_NE(settle(arAdjust, {{customerItem, "400", 4100}}, boston).toLongLong(), 0)
        << lastReason.toStdString();
    // An offered line reads: party, item, invoice USD, USD allocated, currency, billed rate,
    // closing rate.
    EXPECT_EQ(offeredItems(fxReceivables, QStringLiteral("6")),
              QStringList{QStringLiteral("1210 %1 1070 400 USD 1.25 1.3").arg(customerItem)});
    // Items are offered only for a period with a USD rate on record, and May has none.
    EXPECT_EQ(offeredItems(fxReceivables, QStringLiteral("5")), QStringList()) << "no USD rate for May";
    EXPECT_EQ(offeredItems(fxPayables, QStringLiteral("6")),
              QStringList{QStringLiteral("2020 8001 1070 0 USD 3.8 1.3")});

    const QString ar = translateCustomer();
    ASSERT_NE(ar.toLongLong(), 0) << lastReason.toStdString();
    // 670 × (1.30 − 1.25) = 33.50, debited to the customer account 1210 and credited to 4210.
    EXPECT_EQ(legs(ar), QStringLiteral("UFX 1210 33.50 2010-06-30, UFXPL 4210 -33.50 2010-06-30"))
        << "670 USD open x (1.30 - 1.25): a gain on the receivable";
    const QString ap = postForex(fxPayables, {8001}, 2010, 6, QStringLiteral("6"));
    ASSERT_NE(ap.toLongLong(), 0) << lastReason.toStdString();
    // 1,070 × (1.30 − 3.80) = −2,675.00. The local amount owed falls, so supplier account 2020 is
    // debited and 4210 credited.
    EXPECT_EQ(legs(ap), QStringLiteral("UFX 2020 2675.00 2010-06-30, UFXPL 4210 -2675.00 2010-06-30"))
        << "1,070 USD owed x (1.30 - 3.80): the payable falls, a gain";
    // The expected string is the payables row with its vat_rate; the receivables row, which has
    // none, is checked on its own next.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT Year_SI || '/' || Period_TI || '/' || COALESCE(vat_rate, 'none') || '/' "
                  "|| Post_No FROM Forex_Unrealised_T UNION ALL SELECT Year_SI || '/' || "
                  "Period_TI || '/' || COALESCE(vat_rate, 'none') || '/' || Post_No FROM "
                  "Forex_Unrealised_AR_T")),
              QStringLiteral("2010/6/0.99/") + ap);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COALESCE(vat_rate, 'none') FROM Forex_Unrealised_AR_T")), "none");
    // The window's figure is the one posted, to the cent.
    EXPECT_EQ(line::translated(Currency::parse("670"), Currency::parse("1.25"), Currency::parse("1.3")).raw(),
              scalar(QStringLiteral("SELECT Amount + 0 FROM Forex_Unrealised_AR_T")).toLongLong());
    // 1,070 billed at 3.80 and translated at 1.30 is the stored −2,675.00. "Amount + 0" has SQLite
    // return the column as a number for the raw comparison.
    EXPECT_EQ(line::translated(Currency::parse("1070"), Currency::parse("3.8"), Currency::parse("1.3")).raw(),
              scalar(QStringLiteral("SELECT Amount + 0 FROM Forex_Unrealised_T")).toLongLong());
    // 600 × (1.30 − 1.25) = 30: a rise in the rate gives a positive figure.
    EXPECT_EQ(line::translated(Currency::parse("600"), Currency::parse("1.25"), Currency::parse("1.3")),
              Currency::parse("30"));
    // 500 × (3.50 − 3.80) = −150: a fall in the rate gives a negative figure.
    EXPECT_EQ(line::translated(Currency::parse("500"), Currency::parse("3.8"), Currency::parse("3.5")),
              Currency::parse("-150"));
    // Once translated for June, the item is no longer offered for June.
    EXPECT_EQ(offeredItems(fxReceivables, QStringLiteral("6")), QStringList()) << "translated once";

    // Reversed in July: every leg negated on the first day of the period.
    EXPECT_EQ(offeredItems(reverseReceivables),
              QStringList{QStringLiteral("1210 %1 1070 400 USD 1.25 1.3").arg(customerItem)});
    const QString back = postForex(reverseReceivables, {customerItem}, 2010, 7);
    ASSERT_NE(back.toLongLong(), 0) << lastReason.toStdString();
    // These are the translation's legs with signs swapped, dated 2010-07-01, the first day of the
    // reversing period 7.
    EXPECT_EQ(legs(back), QStringLiteral("UFX 1210 -33.50 2010-07-01, UFXPL 4210 33.50 2010-07-01"));
    // The translation row records the reversing document's number, which takes it off the reversal
    // list.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Reversed_By FROM Forex_Unrealised_AR_T")), back);
    EXPECT_EQ(offeredItems(reverseReceivables), QStringList());
    // The payable's translation has not been reversed, so it stays listed.
    EXPECT_EQ(offeredItems(reversePayables).size(), 1);

    // Settled after the reversal, the item ends as it would have without the translation.
    SettleNote rest = boston;
    rest.rate = QStringLiteral("1.4");
    rest.date = QDate(2010, 7, 2);
    // The remaining 670 USD is settled at 1.40 on 2 July, after the reversal.
    ASSERT_NE(settle(arAdjust, {{customerItem, "670", 4100}}, rest).toLongLong(), 0)
        << lastReason.toStdString();
    // The receivable account is back to zero because the translation's 33.50 was reversed before
    // the settlement.
    EXPECT_EQ(balance(kForeign), QStringLiteral("0.00"));
    EXPECT_EQ(balance(kUnRG), QStringLiteral("-2675.00")) << "only the supplier's translation stays";
    // 670 × (1.40 − 1.25) = 100.50 is realised against the billed rate, not June's closing rate.
    EXPECT_EQ(balance(4200), QStringLiteral("-100.50")) << "670 USD carried at 837.50, taken at 938.00";
}

TEST_F(ForexTest, APeriodIsTranslatedOnWhatWasOpenAtItsLastDayWhateverWasSettledSince) {
    // Collected in part and paid in full on 5 July, before June is translated.
    SettleNote july = boston;
    // Dated in July: after June's last day, but before June's translation is posted.
    july.date = QDate(2010, 7, 5);
    july.rate = QStringLiteral("1.32");
    // 500 USD is collected at 1.32, yet June's list below still shows 0 allocated, since the
    // collection falls after 30 June.
    ASSERT_NE(settle(collection, {{customerItem, "500"}}, july).toLongLong(), 0) << lastReason.toStdString();
    SettleNote paid = ohio;
    paid.date = july.date;
    paid.cheque = QStringLiteral("100002");
    // The supplier is paid in full, yet its June line still offers the whole 1,070.
    ASSERT_NE(settle(payment, {{8001, "1070"}}, paid).toLongLong(), 0) << lastReason.toStdString();
    EXPECT_EQ(offeredItems(fxReceivables, QStringLiteral("6")),
              QStringList{QStringLiteral("1210 %1 1070 0 USD 1.25 1.3").arg(customerItem)});
    EXPECT_EQ(offeredItems(fxPayables, QStringLiteral("6")),
              QStringList{QStringLiteral("2020 8001 1070 0 USD 3.8 1.3")})
        << "paid in July, still owed at the end of June";

    const QString ar = translateCustomer();
    ASSERT_NE(ar.toLongLong(), 0) << lastReason.toStdString();
    // 1,070 × (1.30 − 1.25) = 53.50.
    EXPECT_EQ(legs(ar), QStringLiteral("UFX 1210 53.50 2010-06-30, UFXPL 4210 -53.50 2010-06-30"))
        << "1,070 x 0.05, not the 570 open today";
    ASSERT_NE(postForex(fxPayables, {8001}, 2010, 6, QStringLiteral("6")).toLongLong(), 0)
        << lastReason.toStdString();
    // Sum of one account's legs dated up to 30 June, which is the account's local figure at June's
    // end.
    const auto accountAt = [&](int account) {
        return scalar(QStringLiteral("SELECT printf('%.2f', SUM(Amount_NU) / 10000.0) FROM Ledger_T "
                                     "WHERE GL_ID = %1 AND date_dt <= '2010-06-30'")
                          .arg(account));
    };
    // 1,337.50 billed plus 53.50 translated is 1,391.00, which equals 1,070 × 1.30.
    EXPECT_EQ(accountAt(kForeign), QStringLiteral("1391.00")) << "1,070 open x 1.30";
    // 4,066.00 billed less 2,675.00 translated is 1,391.00, held as a credit.
    EXPECT_EQ(accountAt(kForeignSupplier), QStringLiteral("-1391.00"));

    // The reversal lists and negates the same figures.
    Recordset back = reverseReceivables.Get_Customer_Order();
    back.moveFirst();
    // The reversal list carries the billed local amount of 1,337.50. The reversal therefore
    // negates the 53.50 posted rather than recomputing from July's smaller open balance.
    EXPECT_EQ(back.value(ForexLines::kCarryingField).toCurrency(), Currency::parse("1337.50"));
    const QString reversed = postForex(reverseReceivables, {customerItem}, 2010, 7);
    ASSERT_NE(reversed.toLongLong(), 0) << lastReason.toStdString();
    EXPECT_EQ(legs(reversed), QStringLiteral("UFX 1210 -53.50 2010-07-01, UFXPL 4210 53.50 2010-07-01"));
}

TEST_F(ForexTest, ATranslatedItemTakesNothingWhileItStandsNorAnythingDatedOnOrBeforeItsDay) {
    ASSERT_NE(translateCustomer().toLongLong(), 0) << lastReason.toStdString();
    ASSERT_NE(postForex(fxPayables, {8001}, 2010, 6, QStringLiteral("6")).toLongLong(), 0);
    // The customer invoice's delivery order, which the credit note line needs.
    const qint64 delivered =
        scalar(QStringLiteral("SELECT do_no FROM Sales_T WHERE doc_type = 'DO' AND inv_no = %1")
                   .arg(customerItem))
            .toLongLong();
    // The goods received note behind supplier invoice 8001, which the supplier credit line needs.
    const int received =
        scalar(QStringLiteral("SELECT do_no FROM Purchases_T WHERE doc_type = 'GRN' AND inv_no = 8001"))
            .toInt();
    // A local data class for supplier credit notes; the lambda below captures it by reference
    // because it is not a fixture member.
    clsPurCN supplierCredit;
    // Every document that changes either item, dated `day`: a settlement of
    // each kind, a credit note of each side and a sales journal entry.
    const auto post = [&](const QDate& day, const QString& cheque) {
        // Per-day copies of the settlement notes. The lambdas capture them by value because they
        // run after post() has returned.
        SettleNote ar = boston;
        ar.date = day;
        ar.cheque = cheque;
        SettleNote ap = ohio;
        ap.date = day;
        // The supplier's cheque gets an extra "1" so the day's two settlements do not share a
        // number.
        ap.cheque = cheque + QStringLiteral("1");
        // Each entry holds the data class, the write, the expected reason and that document's
        // failure text.
        return std::vector<std::tuple<DataClass*, std::function<QString()>, QString, QString>>{
            {&arAdjust,
             [=, this] {
                 return settle(arAdjust, {{customerItem, "100", 4100}}, ar);
             },
             "Sales_T: settlement held back by a translation", clsARAdjust::kFailureText},
            {&collection,
             [=, this] {
                 return settle(collection, {{customerItem, "100"}}, ar);
             },
             "Sales_T: settlement held back by a translation", clsCashRec::kFailureText},
            {&payment,
             [=, this] {
                 return settle(payment, {{8001, "100"}}, ap);
             },
             "Purchases_T: settlement held back by a translation", clsCashPymnt::kFailureText},
            {&apAdjust,
             [=, this] {
                 return settle(apAdjust, {{8001, "100", 4100}}, ap);
             },
             "Purchases_T: settlement held back by a translation", clsAPAdjust::kFailureText},
            {&credit,
             [=, this] {
                 // A credit note of one unit against the invoice's delivery, dated `day`.
                 return creditNote({{"A100", customerItem, delivered, 1, day}}, kForeign, "Boston Imports");
             },
             "Sales_T: credit note held back by a translation", clsSale_CN::kFailureText},
            {&supplierCredit,
             [=, this, &supplierCredit] {
                 return test::writePurchaseCredit(
                     supplierCredit, employee, kForeignSupplier, {{"B200", 8001, received, 1}},
                     {.cnNo = cheque, .date = day, .supplierName = "Ohio Tools"}, &lastReason);
             },
             "Purchases_T: credit note held back by a translation", clsPurCN::kFailureText},
            {&salesEntry,
             [=, this] {
                 // One unit to 4100 on the customer invoice at June's closing rate.
                 return journalEntry(
                     {{4100, QStringLiteral("1")}},
                     {.invNo = QString::number(customerItem), .currency = "USD", .rate = "1.3", .date = day},
                     kForeign);
             },
             "Sales_Adj_T: entry held back by a translation", clsSale_Entry_Adj::kFailureText}};
    };
    // The cheque "9" plus month and day keeps each day's numbers apart.
    const auto everyOneRefused = [&](const QDate& day) {
        for (const auto& [data, write, reason, failure] :
             post(day, QStringLiteral("9") + day.toString("MMdd")))
            refused(*data, write, reason, failure);
    };
    // 29 June is still on or before the translation's day, so every write is refused.
    everyOneRefused(QDate(2010, 6, 29)); // back-dated before the translation
    EXPECT_EQ(
        db::RefusalReasons::explain(salesEntry.lastFailureReason()).sentence,
        QStringLiteral("Invoice %1 was translated on 30/06/2010; no entry dated on or before that day can "
                       "change it, nor any while that translation is not reversed.")
            .arg(customerItem));
    // After the translation's day, each write is refused only because the translation stands
    // unreversed.
    everyOneRefused(QDate(2010, 7, 3)); // after it, while it stands
    EXPECT_EQ(
        db::RefusalReasons::explain(payment.lastFailureReason()).sentence,
        QStringLiteral("Line 1: invoice 8001 was translated on 30/06/2010; nothing dated on or before that "
                       "day can be taken off it, nor anything while that translation is not reversed."));

    // The lists leave the items out from the translation's day until it is reversed.
    EXPECT_EQ(offered(arAdjust, QStringLiteral("Boston Imports")).size(), 1) << "translated after today";
    // From the translation's day on, the lists leave both items out.
    db::CompanyDatabase::setToday(QDate(2010, 6, 30));
    EXPECT_EQ(offered(collection, QStringLiteral("Boston Imports")), QStringList());
    EXPECT_EQ(offered(apAdjust, QStringLiteral("Ohio Tools")), QStringList());
    ASSERT_NE(postForex(reverseReceivables, {customerItem}, 2010, 7).toLongLong(), 0)
        << lastReason.toStdString();
    ASSERT_NE(postForex(reversePayables, {8001}, 2010, 7).toLongLong(), 0) << lastReason.toStdString();
    EXPECT_EQ(offered(collection, QStringLiteral("Boston Imports")).size(), 1)
        << "offered again once reversed";

    // Reversed, the items still take nothing dated on the translation's day;
    // the day after, everything.
    everyOneRefused(QDate(2010, 6, 30));
    // Every write above was refused, so June's closing figure for the customer stays at 1,070 ×
    // 1.30.
    EXPECT_EQ(scalar(QStringLiteral("SELECT printf('%.2f', SUM(Amount_NU) / 10000.0) FROM Ledger_T "
                                    "WHERE GL_ID = %1 AND date_dt <= '2010-06-30'")
                         .arg(kForeign)),
              QStringLiteral("1391.00"))
        << "the customer's account at the period's end is still 1,070 open x 1.30";
    // Dated the day after the translation, with both translations reversed, each of the seven
    // writes is accepted; "80701" gives fresh numbers.
    for (const auto& [data, write, reason, failure] : post(QDate(2010, 7, 1), QStringLiteral("80701")))
        EXPECT_NE(write().toLongLong(), 0) << reason.toStdString() << ": " << lastReason.toStdString();
}

TEST_F(ForexTest, TheBooksRefuseATranslationOrReversalThatDoesNotMatchAnOpenItem) {
    // A one-unit invoice dated 5 July, after June. Its 107 USD open amount is the default payable
    // in typed() and the amount settled below.
    const qint64 later =
        sellTo(kForeign, 1, QStringLiteral("100"), QStringLiteral("1.25"), QDate(2010, 7, 5));
    // Builds an edit that overwrites one field of the current row with text.
    const auto set = [](const char* field, const QString& text) {
        return [=](Recordset& rows) { assignText(rows, QLatin1String(field), text); };
    };
    // Builds an edit that appends a row beside the customer item's row, so each refusal comes from
    // the appended row. Local customers get SGD and foreign ones USD.
    const auto typed = [&](qint64 inv, int party = kForeign, const QString& payable = QStringLiteral("107")) {
        return [=](Recordset& rows) {
            rows.addNew();
            for (const auto& [field, text] :
                 std::vector<std::pair<QString, QString>>{{"creditorid", QString::number(party)},
                                                          {"inv_no", QString::number(inv)},
                                                          {"payable", payable},
                                                          {"allocated", "0"},
                                                          {"Cur_Type", party == kCustomer ? "SGD" : "USD"},
                                                          {"Cur_Rate", "1.25"},
                                                          {"Clsg_Rate", "1.3"}})
                assignText(rows, field, text);
        };
    };
    // Each refusal reason is prefixed with the table that refused the row.
    const QString r = QStringLiteral("Forex_Unrealised_AR_T: ");
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 6, typed(99, 2999)); }, r + "no such customer");
    // A local customer's invoice, for the not-foreign refusal.
    const qint64 local = sellTo(kCustomer, 1, QStringLiteral("100"));
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 6, typed(local, kCustomer)); },
        r + "customer not foreign");
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 6, set("Cur_Type", "")); },
        r + "currency code missing");
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 6, set("Cur_Type", "EUR")); },
        r + "another currency than the customer's");
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 13); }, r + "year or period out of range");
    refused(
        fxReceivables, [&] { return translateCustomer(3000, 6); }, r + "year or period out of range");
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 6, set("Clsg_Rate", "0")); },
        r + "rate missing or not above 0");
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 6, typed(99)); },
        r + "no such invoice of the customer");
    // An allocated amount of 7 differs from the 0 allocated on the invoice.
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 6, set("allocated", "7")); },
        r + "open amount differs from the invoice's");
    // The July invoice cannot be translated for June.
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 6, typed(later)); },
        r + "invoice dated after the period");
    // The later invoice is settled in full on 6 July, and a July rate is then posted so that a
    // July translation can be attempted.
    ASSERT_NE(settle(arAdjust, {{later, "107", 4100}},
                     {.party = "1210",
                      .partyName = "Boston Imports",
                      .currency = "USD",
                      .rate = "1.25",
                      .date = QDate(2010, 7, 6)})
                  .toLongLong(),
              0)
        << lastReason.toStdString();
    ASSERT_NE(postRates({{2010, 7, "1.3"}}).toLongLong(), 0) << lastReason.toStdString();
    // By the end of July the later invoice is fully settled, so nothing of it is open to
    // translate.
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 7, typed(later)); }, r + "invoice not open");
    // December's rate is no rate of the next year's first period.
    refused(
        fxReceivables, [&] { return translateCustomer(2011, 1); },
        r + "closing rate not the one on record for the period");
    // June's translation of customerItem succeeds, which sets up the next refusal.
    ASSERT_NE(translateCustomer().toLongLong(), 0) << lastReason.toStdString();
    // A July translation of the same item is refused while June's stands unreversed, even though
    // July now has a rate.
    refused(
        fxReceivables, [&] { return translateCustomer(2010, 7, typed(customerItem, kForeign, "1070")); },
        r + "invoice translated and not yet reversed");

    const QString v = QStringLiteral("Forex_Reversal_AR_T: ");
    // Period 6 is the translation's own period, and a reversal must be in a later one.
    refused(
        reverseReceivables, [&] { return postForex(reverseReceivables, {customerItem}, 2010, 6); },
        v + "reversal not after its translation");
    // A closing rate of 1.31 matches no translation on record; June's was at 1.30.
    refused(
        reverseReceivables,
        [&] { return postForex(reverseReceivables, {customerItem}, 2010, 7, {}, set("Clsg_Rate", "1.31")); },
        v + "no translation of the invoice to reverse");
    // Same item twice in one reversal: the second line finds no translation left to reverse, and
    // the whole document is refused.
    refused(
        reverseReceivables,
        [&] {
            return postForex(reverseReceivables, {customerItem, customerItem}, 2010, 7);
        },
        v + "no translation of the invoice to reverse");
}

TEST_F(ForexTest, AnItemBilledAtTwoRatesIsTranslatedFromTheLocalAmountItIsCarriedAt) {
    // 1.00 USD more on the customer's invoice at 1.3333: 1,071.00 USD carried at 1,338.83.
    ASSERT_NE(journalEntry({{4100, QStringLiteral("1")}},
                           {.invNo = QString::number(customerItem), .currency = "USD", .rate = "1.3333"},
                           kForeign)
                  .toLongLong(),
              0)
        << lastReason.toStdString();
    // The billed rate shown becomes the average, 1,338.83 / 1,071 ≈ 1.2501.
    EXPECT_EQ(offeredItems(fxReceivables, QStringLiteral("6")),
              QStringList{QStringLiteral("1210 %1 1071 0 USD 1.2501 1.3").arg(customerItem)});
    Recordset listed = fxReceivables.Get_Customer_Order(QStringLiteral("6"));
    listed.moveFirst();
    const Currency carrying = listed.value(ForexLines::kCarryingField).toCurrency();
    // 1,337.50 + 1 × 1.3333 = 1,338.8333, carried as 1,338.83.
    EXPECT_EQ(carrying, Currency::parse("1338.83"));

    const QString ar = translateCustomer();
    ASSERT_NE(ar.toLongLong(), 0) << lastReason.toStdString();
    // The gain comes from the carrying amount rather than from the rounded average rate.
    EXPECT_EQ(legs(ar), QStringLiteral("UFX 1210 53.47 2010-06-30, UFXPL 4210 -53.47 2010-06-30"))
        << "1,071 x 1.30 = 1,392.30 less 1,338.83, not 1,071 x (1.30 - 1.2501) = 53.44";
    // The window's line amount is the one posted, from the list's carrying amount.
    EXPECT_EQ(line::translatedFrom(Currency::parse("1071"), carrying, Currency::parse("1.3")).raw(),
              scalar(QStringLiteral("SELECT Amount + 0 FROM Forex_Unrealised_AR_T")).toLongLong());
    Recordset back = reverseReceivables.Get_Customer_Order();
    back.moveFirst();
    EXPECT_EQ(back.value(ForexLines::kCarryingField).toCurrency(), carrying)
        << "a reversal's line shows the same amount";
}

// A sound book of every kind of line, each broken by hand in one place: check_invariants names each.
TEST_F(ForexTest, CheckInvariantsFindsEachLineChangedByHandWithoutItsLegs) {
    // A translation and its reversal, a collection, a payment, a payable translation, a bank
    // adjustment and a journal entry give one line of each kind.
    ASSERT_NE(translateCustomer().toLongLong(), 0) << lastReason.toStdString();
    ASSERT_NE(postForex(reverseReceivables, {customerItem}, 2010, 7).toLongLong(), 0)
        << lastReason.toStdString();
    SettleNote july = boston;
    july.date = QDate(2010, 7, 5);
    july.rate = QStringLiteral("1.3");
    const QString collected = settle(collection, {{customerItem, "500"}}, july);
    ASSERT_NE(collected.toLongLong(), 0) << lastReason.toStdString();
    ASSERT_NE(
        settle(
            payment, {{8001, "100"}},
            {.party = "2020", .partyName = "Ohio Tools", .currency = "USD", .rate = "3.8", .cheque = "CHQ-8"})
            .toLongLong(),
        0)
        << lastReason.toStdString();
    ASSERT_NE(postForex(fxPayables, {8001}, 2010, 6, QStringLiteral("6")).toLongLong(), 0)
        << lastReason.toStdString();
    ASSERT_NE(adjustBank({{4100, "10"}}).toLongLong(), 0) << lastReason.toStdString();
    ASSERT_NE(journalEntry({{4100, "5"}}).toLongLong(), 0) << lastReason.toStdString();
    // The books are sound before the hand edits, so each finding below comes from one edit.
    expectBooksSound();

    skipBookChecks();
    // Each statement changes one table's rows without touching their ledger legs, or the reverse,
    // or breaks one control record.
    for (const char* change :
         {"UPDATE Sales_T SET unit_price = unit_price + 100 WHERE doc_type = 'RC'",
          "UPDATE Ledger_T SET Cur_Amount = Cur_Amount + 100 WHERE Leg = 'SETTLE' AND Party_Kind = 'S'",
          "UPDATE Forex_Unrealised_T SET Amount = Amount + 100",
          "UPDATE Forex_Reversal_AR_T SET Period_TI = 6",
          "UPDATE VAT_Control SET vat_status = 1 WHERE VatID = 1",
          "UPDATE Cash_Adj_T SET GL_ID = Bank_Code_VC", "UPDATE Sales_Adj_T SET qty_to_bill = 2",
          // The collection back-dated into the translated June: the translation no longer matches.
          "UPDATE Ledger_T SET date_dt = '2010-06-29' WHERE Doc_Kind = 'RC'"})
        sql(QString::fromLatin1(change));
    // check_invariants returns one row per finding, with the check's name in column 0 and its
    // detail in column 1.
    Recordset rs = db::CompanyDatabase::execute(QStringLiteral("check_invariants"));
    QStringList broken;
    for (int r = 0; r < rs.recordCount(); ++r)
        broken << rs.valueAt(r, 0).toString() + QStringLiteral(": ") + rs.valueAt(r, 1).toString();
    // Row ids of the collection and payment lines, which name them in the expected findings.
    const QString rc = scalar(QStringLiteral("SELECT Row_ID FROM Sales_T WHERE doc_type = 'RC'"));
    const QString py = scalar(QStringLiteral("SELECT Row_ID FROM Purchases_T WHERE doc_type = 'PY'"));
    // Findings are matched by prefix, since each one continues after the colon with figures not
    // asserted here.
    for (const QString& expected :
         {QStringLiteral("17 line legs: Sales_T row %1 on account %2:").arg(rc).arg(kBank),
          QStringLiteral("17 line legs: Purchases_T row %1 on account %2:").arg(py).arg(kForeignSupplier),
          QStringLiteral("17 line legs: Forex_Unrealised_T row 1 on account %1:").arg(kForeignSupplier),
          QStringLiteral("19 party items: S %1:").arg(kForeignSupplier),
          QStringLiteral("18 reversal days: Forex_Reversal_AR_T row 1 of 6/2010"),
          QStringLiteral("10 VAT: record 1 status 1"),
          QStringLiteral("17 line legs: Cash_Adj_T row 1 lies on its own bank"),
          QStringLiteral("17 line legs: Sales_Adj_T row 1 on account %1:").arg(kCustomer),
          QStringLiteral("20 translations: Forex_Unrealised_AR_T row 1 (item %1 at 2010-06-30)")
              .arg(customerItem)})
        EXPECT_TRUE(std::any_of(broken.begin(), broken.end(),
                                [&](const QString& b) { return b.startsWith(expected); }))
            << expected.toStdString() << " not among:\n"
            << broken.join(QLatin1Char('\n')).toStdString();
}
