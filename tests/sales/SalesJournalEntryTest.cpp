// Sales journal entries as the database posts them, written through the
// entry's own data class: each line books its quantity times its price on
// the customer's open item of the entry's number, against the line's account.
#include "support/Refusal.h"
#include "support/SalesBook.h"

using namespace orv;

namespace {

class SalesJournalEntryTest : public test::SalesBook {
protected:
    static constexpr int kOtherIncome = 4100;

    // The customer's item of a number: "open/open at home", in its currency and at home.
    QString item(int customer, int invNo) {
        return scalar(QStringLiteral("SELECT printf('%.2f/%.2f', Open / 10000.0, Open_Local / 10000.0) "
                                     "FROM v_AR_Item WHERE customerid = %1 AND inv_no = %2")
                          .arg(customer)
                          .arg(invNo));
    }
    void expectRefused(const QString& result, const char* reason,
                       std::source_location at = std::source_location::current()) {
        test::expectRefused(salesEntry, result, clsSale_Entry_Adj::kFailureText, QLatin1String(reason), at);
        EXPECT_EQ(count(QStringLiteral("Sales_Adj_T")), count(QStringLiteral("Document_T")))
            << "nothing of a refused entry stays";
    }
};

} // namespace

TEST_F(SalesJournalEntryTest, EachLineBooksTheCustomersItemAgainstItsAccountAndANumberInUseAddsToIt) {
    ASSERT_EQ(journalEntry({{kOtherIncome, "10.50", 2}, {kSales, "3"}}), QStringLiteral("1"));
    EXPECT_EQ(balance(kCustomer), QStringLiteral("24.00"));
    EXPECT_EQ(balance(kOtherIncome), QStringLiteral("-21.00"));
    EXPECT_EQ(balance(kSales), QStringLiteral("-3.00"));
    EXPECT_EQ(item(kCustomer, 7001), QStringLiteral("24.00/24.00"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(doc_type || '/' || inv_no || '/' || DocID || '/' || "
                                    "date_dt || '/' || Cur_Type || '/' || cur_rate, ' ') FROM Sales_Adj_T")),
              QStringLiteral("ADJ/7001/1/2010-06-25/SGD/1.0 ADJ/7001/1/2010-06-25/SGD/1.0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Doc_Kind FROM Document_T WHERE DocID = 1")),
              QStringLiteral("SJE"));

    ASSERT_EQ(journalEntry({{kOtherIncome, "6"}}), QStringLiteral("2"));
    EXPECT_EQ(item(kCustomer, 7001), QStringLiteral("30.00/30.00")) << "the item of that number grows";

    // A foreign customer's item is kept in its currency, its account at the entry's rate.
    ASSERT_EQ(
        journalEntry({{kOtherIncome, "100"}}, {.invNo = "8001", .currency = "USD", .rate = "1.5"}, kForeign),
        QStringLiteral("3"));
    EXPECT_EQ(item(kForeign, 8001), QStringLiteral("100.00/150.00"));
    EXPECT_EQ(balance(kOtherIncome), QStringLiteral("-177.00"));

    // Numbered like a sales invoice of the customer, an entry adds to the invoice.
    ASSERT_EQ(receive({{"A100", 10, "10"}}), QStringLiteral("4"));
    ASSERT_EQ(deliver({{"A100", 2}}), QStringLiteral("1"));
    ASSERT_EQ(invoice({{"A100", 1, 2}}), QStringLiteral("2"));
    ASSERT_EQ(journalEntry({{kOtherIncome, "5"}}, {.invNo = "2"}), QStringLiteral("5"));
    EXPECT_EQ(item(kCustomer, 2), QStringLiteral("26.40/26.40")) << "21.40 invoiced, 5.00 journalled";

    // Another customer's invoice or journal item keeps its number: the refusal says whose it is.
    const test::JournalEntryNote usd{.invNo = "2", .currency = "USD", .rate = "1.5"};
    expectRefused(journalEntry({{kOtherIncome, "1"}}, usd, kForeign),
                  "Sales_Adj_T: invoice number of another customer");
    EXPECT_EQ(
        DataClass::lastRefusal()->sentence,
        QStringLiteral("Number 2 is already an invoice of another customer, Acme Trading (1200); give this "
                       "customer's entry its own invoice number or a new one."));
    expectRefused(journalEntry({{kOtherIncome, "1"}}, {.invNo = "8001"}),
                  "Sales_Adj_T: invoice number of another customer");
    EXPECT_EQ(item(kForeign, 8001), QStringLiteral("100.00/150.00"));
}

TEST_F(SalesJournalEntryTest, ALineTheBooksCannotTakeIsRefusedWithItsReason) {
    expectRefused(journalEntry({{kOtherIncome, "1"}, {kOtherIncome, "1", 0}}),
                  "Sales_Adj_T: quantity below 1");
    EXPECT_EQ(DataClass::lastRefusal()->sentence, QStringLiteral("Line 2 needs a quantity of at least 1."));
    expectRefused(journalEntry({{kOtherIncome, "0.3333", 3}}), "Sales_Adj_T: amount not in whole cents");
    expectRefused(journalEntry({{kOtherIncome, "1000000000000.01"}}),
                  "Sales_Adj_T: amount over the limit of 1,000,000,000,000.00 per line");
    expectRefused(journalEntry({{kOtherIncome, "1"}}, {.currency = "USD"}),
                  "Sales_Adj_T: currency differs from the customer's");
    expectRefused(journalEntry({{kOtherIncome, "1"}}, {.rate = "0"}),
                  "Sales_Adj_T: rate missing or not above 0");
    expectRefused(journalEntry({{kOtherIncome, "1"}}, {.rate = "1.5"}),
                  "Sales_Adj_T: a local customer's rate must be 1");
    expectRefused(journalEntry({{kOtherIncome, "1"}}, {}, kSupplier), "Sales_Adj_T: customer unknown");
    // A cell left blank is named, not the books' general "A value the record needs is missing."
    expectRefused(journalEntry({{kOtherIncome, "1", std::nullopt}}),
                  "NOT NULL constraint failed: Sales_Adj_T.qty_to_bill");
    EXPECT_EQ(DataClass::lastRefusal()->sentence, QStringLiteral("Every line needs a quantity."));
    expectRefused(journalEntry({{kOtherIncome, ""}}), "NOT NULL constraint failed: Sales_Adj_T.unit_price");
    expectRefused(journalEntry({{kOtherIncome, "1"}}, {.invNo = ""}),
                  "NOT NULL constraint failed: Sales_Adj_T.inv_no");
    expectRefused(journalEntry({{9999, "1"}}), "Sales_Adj_T: unknown or inactive account");
    setAccountActive(6100, false);
    expectRefused(journalEntry({{6100, "1"}}), "Sales_Adj_T: unknown or inactive account");
    // A party's, a bank's, a VAT code's, stock and its clearing accounts keep their own books.
    addBank(1000, QStringLiteral("Main Bank"));
    for (int subLedger : {kForeign, kSupplier, 1000, kVat, 1300, 2100, kShipped}) {
        expectRefused(journalEntry({{kOtherIncome, "1"}, {subLedger, "1"}}),
                      "Sales_Adj_T: sub-ledger account");
        EXPECT_EQ(DataClass::lastRefusal()->line, 2);
    }
}

TEST_F(SalesJournalEntryTest, AnItemMayNeitherFallBelowZeroNorCloseWithAHomeBalanceLeft) {
    expectRefused(journalEntry({{kOtherIncome, "-5"}}),
                  "open item negative, over-allocated or closed with a local balance");
    ASSERT_EQ(
        journalEntry({{kOtherIncome, "100"}}, {.invNo = "8001", .currency = "USD", .rate = "1.5"}, kForeign),
        QStringLiteral("1"));
    // Taken off in full at 1.6, the item would close with 10.00 still owed at home.
    expectRefused(
        journalEntry({{kOtherIncome, "-100"}}, {.invNo = "8001", .currency = "USD", .rate = "1.6"}, kForeign),
        "open item negative, over-allocated or closed with a local balance");
    ASSERT_EQ(
        journalEntry({{kOtherIncome, "-40"}}, {.invNo = "8001", .currency = "USD", .rate = "1.6"}, kForeign),
        QStringLiteral("2"));
    EXPECT_EQ(item(kForeign, 8001), QStringLiteral("60.00/86.00"));
}
