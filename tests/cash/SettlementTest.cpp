// The four settlement documents as the database posts them, written through
// their own data classes over posted invoices: each line takes an amount off
// one open invoice, the item settled at its carrying amount, the counter
// account (a ledger account or the bank) at the payment rate, the difference
// realised; the open-item lists then offer what is left.
#include "cash/clsCashSetup.h"
#include "db/CompanyDatabase.h"
#include "support/ForexBook.h"
#include "support/Refusal.h"

#include <algorithm>

using namespace orv;
using test::Settled;
using test::SettleNote;

namespace {

// Fixture over the currency book fixture; it adds a leg reader and a helper that checks a refusal
// leaves no rows.
class SettlementTest : public test::ForexBook {
protected:
    // The legs of one document: "leg account amount [currency amount]", in order.
    QString legs(const QString& docId) {
        // Like a plain leg list, but Cur_Amount is appended when it is not NULL. For example, a
        // foreign settlement leg reads "SETTLE 1210 -75.00 -50.00" for local then currency.
        return scalar(
            QStringLiteral("SELECT group_concat(Leg || ' ' || GL_ID || ' ' || printf('%.2f', Amount_NU / "
                           "10000.0) || CASE WHEN Cur_Amount IS NOT NULL THEN ' ' || printf('%.2f', "
                           "Cur_Amount / 10000.0) ELSE '' END, "
                           "', ') FROM (SELECT * FROM Ledger_T WHERE Post_Seq = 'DOC' AND Post_No = %1 "
                           "ORDER BY Entry_ID)")
                .arg(docId));
    }
    // A settlement refused with its reason, leaving nothing: no header, bank
    // line or line.
    void refusedSettle(SettlementDataClass& data, const std::vector<Settled>& lines, const SettleNote& note,
                       const QString& failureText, const QString& reason,
                       std::source_location at = std::source_location::current()) {
        // Counts of headers, bank lines, sales lines, purchase lines and legs, joined into one
        // string so that any leftover row changes it.
        const QString rows =
            QStringLiteral("SELECT (SELECT count(*) FROM Document_T) || '/' || (SELECT count(*) FROM "
                           "Cash_T) || '/' || (SELECT count(*) FROM Sales_T) || '/' || (SELECT "
                           "count(*) FROM Purchases_T) || '/' || (SELECT count(*) FROM Ledger_T)");
        const QString before = scalar(rows);
        // The caller's source_location is passed on, so a failure reports the test line that asked
        // for the refusal and not this helper.
        test::expectRefused(data, settle(data, lines, note), failureText, reason, at);
        EXPECT_EQ(scalar(rows), before) << "nothing of a refused settlement stays";
    }
};

} // namespace

TEST_F(SettlementTest, TheListsOfferEachPartysOpenInvoicesWithWhatIsSettledOnThem) {
    const qint64 first = sellTo(kCustomer, 10, QStringLiteral("10"));
    sellTo(kCustomer, 5, QStringLiteral("20"));
    buyFrom(kSupplier, 7001, 4, QStringLiteral("25"));
    // The party is given in lower case and still matches. Each entry starts with the invoice
    // number, then 107 on the invoice, 0 settled and 107 open.
    EXPECT_EQ(offered(arAdjust, QStringLiteral("acme trading")),
              (QStringList{"2 107 0 107 1", "4 107 0 107 1"}));
    // A collection and a customer adjustment offer the same items, as a payment and a supplier
    // adjustment do below.
    EXPECT_EQ(offered(collection, QStringLiteral("Acme Trading")),
              offered(arAdjust, QStringLiteral("Acme Trading")));
    EXPECT_EQ(offered(apAdjust, QStringLiteral("Harbour Supplies")), (QStringList{"7001 107 0 107 1"}));
    EXPECT_EQ(offered(payment, QStringLiteral("Harbour Supplies")),
              offered(apAdjust, QStringLiteral("Harbour Supplies")));
    // A long list is read a page at a time: the invoices after the last one shown.
    const auto page = [&](SettlementDataClass& data, const QString& after, int items) {
        // The second argument is the last invoice already shown, and empty means start from the
        // first. The third caps how many are returned.
        Recordset rows = data.Get_Customer_Order(QStringLiteral("Acme Trading"), after, items);
        QStringList numbers;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            numbers << rows.value(0).toString();
        return numbers;
    };
    // One item per page gives only the first invoice.
    EXPECT_EQ(page(collection, QString(), 1), QStringList{QString::number(first)});
    // Starting after the first invoice with room for 5 leaves only invoice 4.
    EXPECT_EQ(page(arAdjust, QString::number(first), 5), QStringList{"4"});
    // Settles 100 of the first invoice's 107, leaving 7 open.
    ASSERT_NE(settle(arAdjust, {{first, "100"}}).toLongLong(), 0) << lastReason.toStdString();
    // Pays the supplier's whole 107, so nothing of 7001 stays open.
    ASSERT_NE(
        settle(apAdjust, {{7001, "107"}}, {.party = "2010", .partyName = "Harbour Supplies"}).toLongLong(), 0)
        << lastReason.toStdString();
    // The first invoice now shows 100 settled and 7 open; the second is unchanged.
    EXPECT_EQ(offered(collection, QStringLiteral("Acme Trading")),
              (QStringList{"2 107 100 7 1", "4 107 0 107 1"}));
    EXPECT_EQ(offered(payment, QStringLiteral("Harbour Supplies")), QStringList()) << "paid in full";
    EXPECT_EQ(arAdjust.Get_Invoice_Date(kCustomer, first), QDate(2010, 6, 20));
    // An invoice number the customer does not have gives a null date.
    EXPECT_EQ(arAdjust.Get_Invoice_Date(kCustomer, 99), QDate());
}

TEST_F(SettlementTest, ACollectionIsOneHeaderOneBankLineAndALinePerInvoiceSettledAgainstTheBank) {
    const qint64 first = sellTo(kCustomer, 10, QStringLiteral("10"));
    const qint64 second = sellTo(kCustomer, 5, QStringLiteral("20"));
    // The first invoice is settled in full at 107 and the second in part at 50, both under one
    // cheque.
    const QString posted = settle(collection, {{first, "107"}, {second, "50"}}, {.cheque = "CHQ-1"});
    ASSERT_NE(posted.toLongLong(), 0) << lastReason.toStdString();
    // 1200 is the customer's account on the header.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT customerid || '/' || COALESCE(date_dt, 'none') || '/' || Doc_Kind "
                              "FROM Document_T WHERE DocID = ") +
               posted),
        QStringLiteral("1200/none/RC"))
        << "a collection's header carries no date: its lines do";
    // There is a single bank line for the whole document, whatever the number of invoices.
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(Doc_No || '/' || Bank_Code_VC || '/' || Chq_No_VC) "
                                    "FROM Cash_T")),
              posted + QStringLiteral("/1000/CHQ-1"));
    // Each settled invoice writes a Sales_T line of kind RC with its amount as a negative unit
    // price. Dividing by 10000 gives -107 and -50.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(do_no || '/' || inv_no || '/' || (unit_price / 10000) "
                              "|| '/' || date_dt || '/' || Bank_Code_VC || '/' || vat_rate, ' ') FROM "
                              "Sales_T WHERE doc_type = 'RC'")),
        QStringLiteral("%1/%2/-107/2010-06-25/1000/0.99 %1/%3/-50/2010-06-25/1000/0.99")
            .arg(posted)
            .arg(first)
            .arg(second));
    // Each invoice gives a pair in order: the customer account credited in local and currency
    // amounts, then the bank debited the same.
    EXPECT_EQ(legs(posted), QStringLiteral("SETTLE 1200 -107.00 -107.00, BANK 1000 107.00, "
                                           "SETTLE 1200 -50.00 -50.00, BANK 1000 50.00"));
    // The two invoices come to 107 each, 214 in all; 157 is collected, leaving 57.
    EXPECT_EQ(balance(kCustomer), QStringLiteral("57.00"));
    // Only the second invoice stays open, with 50 settled and 57 open.
    EXPECT_EQ(offered(collection, QStringLiteral("Acme Trading")),
              (QStringList{QStringLiteral("%1 107 50 57 1").arg(second)}));
}

TEST_F(SettlementTest, AForeignItemIsSettledAtItsCarryingAmountAndTheDifferenceRealised) {
    // 100 USD (with VAT 107) booked at 1.5: 160.50 local.
    const qint64 item = sellTo(kForeign, 10, QStringLiteral("10"), QStringLiteral("1.5"));
    // The payment rate 1.6 differs from the booking rate 1.5, so a difference arises.
    const SettleNote boston{.party = "1210", .partyName = "Boston Imports", .currency = "USD", .rate = "1.6"};
    // 50 USD is taken off the item against account 4100. At 1.5 it was carried at 75.00; at 1.6 it
    // brings 80.00, and 4200 takes the 5.00 gain.
    const QString gain = settle(arAdjust, {{item, "50", 4100}}, boston);
    ASSERT_NE(gain.toLongLong(), 0) << lastReason.toStdString();
    EXPECT_EQ(legs(gain), QStringLiteral("SETTLE 1210 -75.00 -50.00, ACCT 4100 80.00, FX 4200 -5.00"))
        << "50 USD carried at 75.00, taken at 80.00: 5.00 gained";
    SettleNote rest = boston;
    rest.rate = QStringLiteral("1.4");
    // The remaining 57 USD is settled at 1.4. It was carried at 85.50 and brings 79.80, so 6500 is
    // debited the 5.70 loss.
    const QString loss = settle(arAdjust, {{item, "57", 4100}}, rest);
    ASSERT_NE(loss.toLongLong(), 0) << lastReason.toStdString();
    EXPECT_EQ(legs(loss), QStringLiteral("SETTLE 1210 -85.50 -57.00, ACCT 4100 79.80, FX 6500 5.70"));
    // 50 + 57 = 107 USD, and 75.00 + 85.50 = 160.50 local, so the item closes in both.
    EXPECT_EQ(balance(kForeign), QStringLiteral("0.00")) << "closed at 0 in both currencies";
    EXPECT_EQ(offered(arAdjust, QStringLiteral("Boston Imports")), QStringList());
}

TEST_F(SettlementTest, ASuppliersItemsArePaidAndAdjustedTheOtherWayRound) {
    buyFrom(kSupplier, 7001, 2, QStringLiteral("100"));
    buyFrom(kForeignSupplier, 8001, 10, QStringLiteral("10"), QStringLiteral("1.5"));
    // Two lines fall on one invoice: 100 against 4100 and 0.5 against 6100.
    const QString adjusted = settle(apAdjust, {{7001, "100", 4100}, {7001, "0.5", 6100}},
                                    {.party = "2010", .partyName = "Harbour Supplies"});
    ASSERT_NE(adjusted.toLongLong(), 0) << lastReason.toStdString();
    // Purchases_T keeps unit_price in ten-thousandths here too: dividing by 100 leaves 10000 for
    // 100 and 50 for 0.50, negated.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(doc_type || '/' || GL_ID || '/' || (unit_price / 100) "
                              "|| '/' || vat_rate, ' ') FROM Purchases_T WHERE do_no = ") +
               adjusted),
        QStringLiteral("AP/4100/-10000/0.99 AP/6100/-50/0.99"));
    // On the supplier side the settled leg is a debit to 2010 and the adjustment account is
    // credited, the reverse of a customer.
    EXPECT_EQ(legs(adjusted), QStringLiteral("SETTLE 2010 100.00 100.00, ACCT 4100 -100.00, "
                                             "SETTLE 2010 0.50 0.50, ACCT 6100 -0.50"));
    const SettleNote ohio{.party = "2020", .partyName = "Ohio Tools", .currency = "USD", .rate = "1.4"};
    // The 107 USD invoice was booked at 1.5, that is 160.50 local; it is paid at 1.4, that is
    // 149.80 from the bank.
    const QString paid = settle(payment, {{8001, "107"}}, ohio);
    ASSERT_NE(paid.toLongLong(), 0) << lastReason.toStdString();
    EXPECT_EQ(legs(paid), QStringLiteral("SETTLE 2020 160.50 107.00, BANK 1000 -149.80, FX 4200 -10.70"))
        << "owed 160.50, paid 149.80: 10.70 gained";
    EXPECT_EQ(balance(kForeignSupplier), QStringLiteral("0.00"));
    // Only the foreign payment touched the bank, so it stands at the 149.80 paid out.
    EXPECT_EQ(balance(kBank), QStringLiteral("-149.80"));
}

// Each refusal of a settlement line, on the customers' side and the
// suppliers', each leaving nothing.
TEST_F(SettlementTest, ALineTheBooksCannotTakeIsRefusedWithItsReason) {
    // The local invoice is dated 2010-06-20 so that the early-date case below can fall one day
    // before it.
    const qint64 sold = sellTo(kCustomer, 10, QStringLiteral("10"), QStringLiteral("1"), QDate(2010, 6, 20));
    const qint64 boston = sellTo(kForeign, 1, QStringLiteral("10"), QStringLiteral("1.5"));
    buyFrom(kSupplier, 7001, 10, QStringLiteral("10"));
    buyFrom(kForeignSupplier, 8001, 1, QStringLiteral("10"), QStringLiteral("1.5"));
    // Each side pairs an adjustment class with its failure text, the table its reasons name, the
    // party word used in one reason, its own open item and the other party's item.
    const struct Side {
        SettlementDataClass& adjustment;
        QString failureText;
        const char* table;
        const char* party;
        qint64 item, otherPartys;
        SettleNote note;
    } sides[] = {{arAdjust, clsARAdjust::kFailureText, "Sales_T", "customer", sold, boston, {}},
                 {apAdjust,
                  clsAPAdjust::kFailureText,
                  "Purchases_T",
                  "supplier",
                  7001,
                  8001,
                  {.party = "2010", .partyName = "Harbour Supplies"}}};
    // Every case below runs once for customers and once for suppliers; SCOPED_TRACE labels
    // failures with the table.
    for (const Side& s : sides) {
        SCOPED_TRACE(s.table);
        // Reasons are built as "table: rule", for example "Sales_T: allocation not above 0".
        const auto reason = [&](const char* rule) {
            return QLatin1String(s.table) + QStringLiteral(": ") + rule;
        };
        const auto refused = [&](const std::vector<Settled>& lines, const char* rule, const SettleNote& note,
                                 std::source_location at = std::source_location::current()) {
            refusedSettle(s.adjustment, lines, note, s.failureText, reason(rule), at);
        };
        // 107 is open, so one cent more is refused.
        refused({{s.item, "107.01"}}, "allocation exceeds what is open on the invoice", s.note);
        // Two lines on one invoice are counted together: 100 + 7.01 exceeds 107 even though each
        // fits alone.
        refused({{s.item, "100"}, {s.item, "7.01"}}, "allocation exceeds what is open on the invoice",
                s.note);
        refused({{s.item, "0"}}, "allocation not above 0", s.note);
        refused({{s.item, "-5"}}, "allocation not above 0", s.note);
        refused({{s.item, "1.005"}}, "allocation not in whole cents", s.note);
        refused({{s.otherPartys, "1"}}, "no such invoice of the", s.note);
        // Every account in this list is refused as an adjustment account.
        for (const int account : {1200, 2010, kBank, 2200, 1300, 1310, 2100})
            refused({{s.item, "1", account}}, "adjustment against a sub-ledger account", s.note);
        refused({{s.item, "1", 9999}}, "adjustment account unknown or inactive", s.note);
        // The document is dated 2010-06-19, one day before the invoice.
        SettleNote early = s.note;
        early.date = QDate(2010, 6, 19);
        refused({{s.item, "1"}, {s.item, "1"}}, "settlement dated before its invoice", early);
        EXPECT_EQ(DataClass::lastRefusal()->sentence,
                  QStringLiteral("Line 1: invoice %1 is dated 20/06/2010, after this document's date.")
                      .arg(s.item));
        SettleNote rate = s.note;
        rate.rate = QStringLiteral("0");
        // A rate of 0 is refused as missing.
        refused({{s.item, "1"}}, "payment rate missing or not above 0", rate);
        rate.rate = QStringLiteral("1.1");
        // These parties are local, so any rate but 1 is refused; the reason names the party word,
        // customer or supplier.
        refusedSettle(s.adjustment, {{s.item, "1"}}, rate, s.failureText,
                      QStringLiteral("%1: a local %2's payment rate must be 1").arg(s.table, s.party));
        SettleNote currency = s.note;
        // A foreign currency on a local party is refused.
        currency.currency = QStringLiteral("USD");
        refused({{s.item, "1"}}, "settlement in another currency than the", currency);
        SettleNote nobody = s.note;
        nobody.party = QString();
        refused({{s.item, "1"}}, "settlement names no", nobody);
        // The same line passes once it is right.
        ASSERT_NE(settle(s.adjustment, {{s.item, "1"}}, s.note).toLongLong(), 0) << lastReason.toStdString();
    }
    // The line below names no account, and it is refused once 6100 is inactive. So an unaccounted
    // customer adjustment line posts to 6100.
    setAccountActive(6100, false);
    refusedSettle(arAdjust, {{sold, "1"}}, {}, clsARAdjust::kFailureText,
                  QStringLiteral("Sales_T: adjustment account unknown or inactive"));
}

// A cheque is entered once in the books, whichever cash document took it; a
// refused cheque leaves nothing, not even the document's header.
TEST_F(SettlementTest, ACashDocumentNeedsABankAndACheckNotEnteredBefore) {
    const qint64 sold = sellTo(kCustomer, 10, QStringLiteral("10"));
    buyFrom(kSupplier, 7001, 10, QStringLiteral("10"));
    const SettleNote harbour{.party = "2010", .partyName = "Harbour Supplies", .cheque = "CHQ-9"};
    // The supplier payment takes CHQ-9 first.
    ASSERT_NE(settle(payment, {{7001, "7"}}, harbour).toLongLong(), 0) << lastReason.toStdString();
    // Cheques are shared between payments and collections and compared regardless of case, so
    // chq-9 collides with CHQ-9.
    refusedSettle(collection, {{sold, "7"}}, {.cheque = "chq-9"}, clsCashRec::kFailureText,
                  QStringLiteral("Cash_T: cheque number used before"));
    // The sentence repeats the cheque as it was typed.
    EXPECT_EQ(DataClass::lastRefusal()->sentence,
              QStringLiteral("Cheque number chq-9 is already in the books; a cheque is entered once."));
    refusedSettle(payment, {{7001, "7"}}, harbour, clsCashPymnt::kFailureText,
                  QStringLiteral("Cash_T: cheque number used before"));
    // Blanks and tabs around a number make no new cheque, and are not kept.
    for (const char* typed : {" CHQ-9", "CHQ-9\t"})
        refusedSettle(collection, {{sold, "7"}}, {.cheque = typed}, clsCashRec::kFailureText,
                      QStringLiteral("Cash_T: cheque number used before"));
    // The reason shows CHQ-9 trimmed of the leading blank and the tab.
    EXPECT_EQ(DataClass::lastRefusal()->sentence,
              QStringLiteral("Cheque number CHQ-9 is already in the books; a cheque is entered once."));
    // This cheque is accepted and stored without its blank and tab.
    ASSERT_NE(settle(collection, {{sold, "1"}}, {.cheque = " CHQ-77\t"}).toLongLong(), 0)
        << lastReason.toStdString();
    // A bank adjustment is trimmed the same way.
    ASSERT_NE(adjustBank({{6100, "1"}}, QStringLiteral("\tADJ-77 ")).toLongLong(), 0)
        << lastReason.toStdString();
    // ADJ-77 appears twice because a bank adjustment writes both a Cash_T row and a Cash_Adj_T
    // line, each trimmed.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT group_concat(Chq_No_VC, '|') FROM (SELECT Chq_No_VC FROM Cash_T WHERE "
                  "Chq_No_VC LIKE '%77%' UNION ALL SELECT Chq_No_VC FROM Cash_Adj_T ORDER BY 1)")),
              QStringLiteral("ADJ-77|ADJ-77|CHQ-77"));
    // The match is made after trimming and regardless of case, so this collides with CHQ-77.
    refusedSettle(collection, {{sold, "1"}}, {.cheque = "\tchq-77"}, clsCashRec::kFailureText,
                  QStringLiteral("Cash_T: cheque number used before"));
    // A cheque of only a tab or only blanks is treated as blank.
    refusedSettle(collection, {{sold, "7"}}, {.cheque = "\t"}, clsCashRec::kFailureText,
                  QStringLiteral("Cash_T: cheque number blank"));
    refusedSettle(collection, {{sold, "7"}}, {.cheque = "   "}, clsCashRec::kFailureText,
                  QStringLiteral("Cash_T: cheque number blank"));
    // An empty bank and 6100, which is not a bank, are both refused as no such bank.
    refusedSettle(collection, {{sold, "7"}}, {.bank = "", .cheque = "CHQ-10"}, clsCashRec::kFailureText,
                  QStringLiteral("Cash_T: no such bank"));
    refusedSettle(collection, {{sold, "7"}}, {.bank = "6100", .cheque = "CHQ-10"}, clsCashRec::kFailureText,
                  QStringLiteral("Cash_T: no such bank"));
    // With a valid cheque and bank, a line over the open amount is still refused by the sales
    // side.
    refusedSettle(collection, {{sold, "107.01"}}, {.cheque = "CHQ-10"}, clsCashRec::kFailureText,
                  QStringLiteral("Sales_T: allocation exceeds what is open on the invoice"));
    // A bank its cash documents name stays in the books.
    clsCashSetup banks;
    // Deleting the bank named by the cash documents above fails with the remove failure.
    EXPECT_EQ(banks.Delete_Order(
                  record({{QStringLiteral("GL_ID"), DataType::Integer},
                          {QStringLiteral("Bank_name"), DataType::Text, 40},
                          {QStringLiteral("Bank_Add_VC"), DataType::Text, 60},
                          {QStringLiteral("Bank_Contact_VC"), DataType::Text, 15}},
                         {QString::number(kBank), QStringLiteral("City Bank"), QString(), QString()})),
              clsCashSetup::kFailed.remove);
    EXPECT_EQ(DataClass::lastRefusal()->reason, QStringLiteral("Temp_Bank: bank has transaction history"));
}

// What a change by hand does to a settled item and a cash document, check_invariants finds.
TEST_F(SettlementTest, CheckInvariantsFindsASettlementBrokenByHand) {
    const qint64 sold = sellTo(kCustomer, 10, QStringLiteral("10"));
    const QString posted = settle(collection, {{sold, "100"}});
    ASSERT_NE(posted.toLongLong(), 0) << lastReason.toStdString();
    skipBookChecks();
    // Removing every bank line leaves the collection without one, which rule 12 reports.
    sql(QStringLiteral("DELETE FROM Cash_T"));
    // Cur_Amount is kept in ten-thousandths, so 100000 takes 10.00 off the settled currency amount
    // and puts the open item out of line with rule 5.
    sql(QStringLiteral("UPDATE Ledger_T SET Cur_Amount = Cur_Amount - 100000 WHERE Leg = 'SETTLE'"));
    // The bank leg is moved onto the customer account, which rule 6 reports.
    sql(QStringLiteral("UPDATE Ledger_T SET GL_ID = 1200 WHERE Leg = 'BANK'"));
    QStringList broken;
    // check_invariants returns the rule in its first column and the detail in its second; they are
    // joined as "rule: detail".
    const auto check = [&broken] {
        broken.clear();
        Recordset rs = db::CompanyDatabase::execute(QStringLiteral("check_invariants"));
        for (int r = 0; r < rs.recordCount(); ++r)
            broken << rs.valueAt(r, 0).toString() + QStringLiteral(": ") + rs.valueAt(r, 1).toString();
    };
    // Rules are matched by prefix, since details run past the text given.
    const auto found = [&broken](const QString& rule) {
        return std::any_of(broken.begin(), broken.end(),
                           [&](const QString& b) { return b.startsWith(rule); });
    };
    check();
    EXPECT_TRUE(found(QStringLiteral("12 bank: DOC %1 (RC) has 0 bank line(s)").arg(posted)))
        << broken.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found(QStringLiteral("5 open items: C 1200 item %1").arg(sold)))
        << broken.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(found(QStringLiteral("6 party accounts: leg")));
    // The item's kept amounts followed the leg changed by hand; a kept amount changed alone is found.
    EXPECT_FALSE(found(QStringLiteral("21 open item amounts")))
        << broken.join(QLatin1Char('\n')).toStdString();
    // Only the kept open amount is changed here, with no leg, so rule 21 now reports the item.
    sql(QStringLiteral("UPDATE Open_Item_T SET Open_Local = Open_Local + 100"));
    check();
    EXPECT_TRUE(found(QStringLiteral("21 open item amounts: C 1200 item %1 keeps open").arg(sold)))
        << broken.join(QLatin1Char('\n')).toStdString();
}

// A book written before the items kept their amounts gets them, from its legs, when opened; the
// next settlement and credit read them.
TEST_F(SettlementTest, ABookWrittenBeforeTheKeptItemsGetsThemWhenOpened) {
    const qint64 sold = sellTo(kCustomer, 10, QStringLiteral("10"));
    ASSERT_NE(settle(collection, {{sold, "100"}}).toLongLong(), 0) << lastReason.toStdString();
    // The kept open amounts, settled currency amount and invoice date of every item, joined so
    // they can be compared before and after.
    const QString kept =
        QStringLiteral("SELECT group_concat(Open_Cur || '/' || Open_Local || '/' || Settled_Cur "
                       "|| '/' || Inv_Date) FROM Open_Item_T");
    const QString before = scalar(kept);
    // Dropping the table and setting the user version back to 19 make the book look as if it
    // predates the kept items.
    sql(QStringLiteral("DROP TABLE Open_Item_T; PRAGMA user_version = 19"));
    // Closing the connection makes the next query reopen the book, which rebuilds the items from
    // the legs.
    db::CompanyDatabase::closeConnection();
    EXPECT_EQ(scalar(kept), before);
    // A further settlement on the rebuilt item must still go through.
    EXPECT_NE(settle(arAdjust, {{sold, "5"}}).toLongLong(), 0) << lastReason.toStdString();
}

// An item translated at a closing rate waits for its reversal: the lists
// leave it out once the translation's day has passed, and a settlement dated
// after the translation is refused.
TEST_F(SettlementTest, ATranslatedItemWaitsForItsReversal) {
    // The item is dated in May so that May's closing rate applies to it.
    const qint64 item = sellTo(kForeign, 10, QStringLiteral("10"), QStringLiteral("1.5"), QDate(2010, 5, 20));
    const SettleNote boston{.party = "1210", .partyName = "Boston Imports", .currency = "USD", .rate = "1.5"};
    ASSERT_EQ(offered(collection, boston.partyName).size(), 1);
    // Posts 1.6 as the closing rate for May 2010.
    ASSERT_NE(postRates({{2010, 5, "1.6"}}).toLongLong(), 0) << lastReason.toStdString();
    // Translates the item at that rate for receivables.
    ASSERT_NE(postForex(fxReceivables, {item}, 2010, 5, QStringLiteral("5")).toLongLong(), 0)
        << lastReason.toStdString();
    EXPECT_EQ(offered(collection, boston.partyName), QStringList()) << "hidden until the reversal";
    // The settlement is dated after the translation, so it is refused even at the item's own rate.
    refusedSettle(arAdjust, {{item, "10", 4100}}, boston, clsARAdjust::kFailureText,
                  QStringLiteral("Sales_T: settlement held back by a translation"));
}
