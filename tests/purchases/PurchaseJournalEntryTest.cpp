// Purchase journal entries as the database posts them, written through the
// entry's own data class: a supplier's invoice booked against ledger
// accounts, its lines of either sign, under a number new for the supplier.
#include "support/PurchaseBook.h"
#include "support/Refusal.h"

using namespace orv;

namespace {

class PurchaseJournalEntryTest : public test::PurchaseBook {
protected:
    static constexpr int kRent = 6100;
    static constexpr int kOtherIncome = 4100;

    // The supplier's item of a number: "open/open at home".
    QString item(int supplier, int invNo) {
        return scalar(QStringLiteral("SELECT printf('%.2f/%.2f', Open / 10000.0, Open_Local / 10000.0) "
                                     "FROM v_AP_Item WHERE customerid = %1 AND inv_no = %2")
                          .arg(supplier)
                          .arg(invNo));
    }
    void expectRefused(const QString& result, const char* reason,
                       std::source_location at = std::source_location::current()) {
        test::expectRefused(purchaseEntry, result, clsPurInvAdj::kFailureText, QLatin1String(reason), at);
        EXPECT_EQ(count(QStringLiteral("Purchases_Adj_T")), count(QStringLiteral("Document_T")))
            << "nothing of a refused entry stays";
    }
};

} // namespace

TEST_F(PurchaseJournalEntryTest, LinesOfEitherSignBookANewItemOfTheSupplier) {
    ASSERT_EQ(journalEntry({{kRent, "500"}, {kOtherIncome, "-200"}}), QStringLiteral("1"));
    EXPECT_EQ(item(kSupplier, 7001), QStringLiteral("300.00/300.00"));
    EXPECT_EQ(balance(kSupplier), QStringLiteral("-300.00"));
    EXPECT_EQ(balance(kRent), QStringLiteral("500.00"));
    EXPECT_EQ(balance(kOtherIncome), QStringLiteral("-200.00"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat((unit_price / 10000) || '/' || vat_rate, ' ') FROM "
                                    "Purchases_Adj_T")),
              QStringLiteral("500/0.99 -200/0.99"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Doc_Kind FROM Document_T WHERE DocID = 1")),
              QStringLiteral("PJE"));
}

TEST_F(PurchaseJournalEntryTest, ANumberInUseAnItemBelowZeroOrClosedWithAHomeBalanceIsRefused) {
    ASSERT_EQ(journalEntry({{kRent, "500"}}), QStringLiteral("1"));
    expectRefused(journalEntry({{kRent, "20"}}), "Purchases_Adj_T: supplier invoice number already used");
    EXPECT_EQ(
        DataClass::lastRefusal()->sentence,
        QStringLiteral("The supplier's invoice number 7001 is already in the books for this supplier."));
    expectRefused(journalEntry({{kRent, "-200"}}, {.invNo = "7002"}),
                  "open item negative, over-allocated or closed with a local balance");
    // At 1.5 each cent of the entry is 0.015 at home, rounded: the item closes with a cent left.
    addAccount(kForeign, QStringLiteral("Ohio Tools"));
    addForeignSupplier(kForeign, QStringLiteral("Ohio Tools"), QStringLiteral("USD"));
    expectRefused(journalEntry({{kRent, "0.01"}, {kRent, "0.01"}, {kRent, "-0.02"}},
                               {.invNo = "7003", .currency = "USD", .rate = "1.5"}, kForeign),
                  "open item negative, over-allocated or closed with a local balance");
    expectRefused(journalEntry({{kRent, "1"}, {kSupplier, "1"}}, {.invNo = "7004"}),
                  "Purchases_Adj_T: sub-ledger account");
    expectRefused(journalEntry({{kRent, "1"}, {2100, "1"}}, {.invNo = "7004"}),
                  "Purchases_Adj_T: sub-ledger account");
    // A cell left blank is named, not the books' general "A value the record needs is missing."
    expectRefused(journalEntry({{kRent, "1", std::nullopt}}, {.invNo = "7004"}),
                  "NOT NULL constraint failed: Purchases_Adj_T.qty_to_bill");
    expectRefused(journalEntry({{kRent, ""}}, {.invNo = "7004"}),
                  "NOT NULL constraint failed: Purchases_Adj_T.unit_price");
    expectRefused(journalEntry({{kRent, "1"}}, {.invNo = ""}),
                  "NOT NULL constraint failed: Purchases_Adj_T.inv_no");
    EXPECT_EQ(DataClass::lastRefusal()->sentence, QStringLiteral("Type the supplier's invoice number."));
}
