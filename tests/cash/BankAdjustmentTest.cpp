// The bank adjustment as the database posts it, written through its own data
// class: each line debits its account by its signed amount and credits the
// document's bank the same; another bank on a line is a transfer.
#include "support/Refusal.h"
#include "support/SettlementBook.h"

using namespace orv;
using test::Journalled;

namespace {

// Fixture over the settlement book fixture; it adds only a reader for one document's ledger legs,
// which the tests compare as one string.
class BankAdjustmentTest : public test::SettlementBook {
protected:
    // The legs of one document: "leg account amount", in order.
    QString legs(const QString& docId) {
        // Takes the ledger rows posted under sequence 'DOC' for this document and orders them by
        // Entry_ID, so legs read in posting order. Amount_NU is kept in ten-thousandths and
        // printed to two decimals, so 1000000 reads as 100.00.
        return scalar(
            QStringLiteral("SELECT group_concat(Leg || ' ' || GL_ID || ' ' || printf('%.2f', Amount_NU / "
                           "10000.0), ', ') FROM (SELECT * FROM Ledger_T WHERE Post_Seq = 'DOC' AND "
                           "Post_No = %1 ORDER BY Entry_ID)")
                .arg(docId));
    }
};

} // namespace

TEST_F(BankAdjustmentTest, AnAdjustmentIsOneHeaderOneBankLineOfCategoryCHAndALinePerAccount) {
    // Two lines move money: 100 on 6400 and -250 on 4100. The third line on 6400 is for 0 and
    // checks what a zero line does.
    const QString posted = adjustBank({{6400, "100"}, {4100, "-250"}, {6400, "0", "  "}});
    // A document id of 0 means the adjustment was refused; lastReason then says why.
    ASSERT_NE(posted.toLongLong(), 0) << lastReason.toStdString();
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT date_dt || '/' || Doc_Kind FROM Document_T WHERE DocID = ") + posted),
        QStringLiteral("2010-06-25/BNK"));
    // The whole Cash_T table is concatenated, so a second bank line would show. The call passes no
    // bank or cheque, yet the row carries 1000 and ADJ-1, so these come from adjustBank.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(Doc_No || '/' || Bank_Code_VC || '/' || Chq_No_VC || '/' "
                              "|| Cash_Category_VC) FROM Cash_T")),
        posted + QStringLiteral("/1000/ADJ-1/CH"));
    // Amounts here are kept in ten-thousandths: 100 is stored as 1000000 and -250 as -2500000.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(Doc_No_VC || ' ' || GL_ID || ' ' || Amount_NU || ' ' || "
                              "date_dt || ' ' || Chq_No_VC || ' ' || Bank_Code_VC, ', ') FROM Cash_Adj_T")),
        QStringLiteral("%1 6400 1000000 2010-06-25 ADJ-1 1000, %1 4100 -2500000 2010-06-25 ADJ-1 1000, "
                       "%1 6400 0 2010-06-25 ADJ-1 1000")
            .arg(posted))
        << "a line of 0 is kept";
    // Each non-zero line gives a pair in line order: its account for the signed amount, then the
    // bank for the opposite. The 4100 line of -250 credits 4100 and debits the bank 250.
    EXPECT_EQ(legs(posted),
              QStringLiteral("ACCT 6400 100.00, BANK 1000 -100.00, ACCT 4100 -250.00, BANK 1000 250.00"))
        << "the line's account debited by its signed amount, the bank credited; a line of 0 posts nothing";
}

TEST_F(BankAdjustmentTest, ALineOnAnotherBankTransfersBetweenTheBanks) {
    // One line names another bank, kOtherBank, rather than an expense account.
    const QString posted = adjustBank({{kOtherBank, "500"}}, QStringLiteral("TRF-1"));
    ASSERT_NE(posted.toLongLong(), 0) << lastReason.toStdString();
    EXPECT_EQ(legs(posted), QStringLiteral("BANK 1020 500.00, BANK 1000 -500.00"));
}

TEST_F(BankAdjustmentTest, ALineTheBooksCannotTakeIsRefusedAndLeavesNothing) {
    // A paid purchase under cheque CHQ-7 is set up first, so that a later adjustment can reuse the
    // cheque.
    buyFrom(kSupplier, 7001, 4, QStringLiteral("25"));
    ASSERT_NE(
        settle(payment, {{7001, "7"}}, {.party = "2010", .partyName = "Harbour Supplies", .cheque = "CHQ-7"})
            .toLongLong(),
        0)
        << lastReason.toStdString();
    // Counts of four tables in one string, so a row left behind in any of them changes the result.
    const QString rows =
        QStringLiteral("SELECT (SELECT count(*) FROM Document_T) || '/' || (SELECT count(*) FROM "
                       "Cash_T) || '/' || (SELECT count(*) FROM Cash_Adj_T) || '/' || (SELECT "
                       "count(*) FROM Ledger_T)");
    const QString before = scalar(rows);
    // Each case gives the lines, the cheque and the exact reason expected. chq-7 is refused as
    // already used, which shows cheques are matched regardless of case. An empty amount reaches
    // the table as NULL and fails on its NOT NULL column.
    const struct {
        std::vector<Journalled> lines;
        QString cheque;
        const char* reason;
    } refused[] = {
        {{{6400, "10"}}, QStringLiteral("chq-7"), "Cash_T: cheque number used before"},
        {{{6400, "10"}}, QStringLiteral("   "), "Cash_T: cheque number blank"},
        {{{6400, "10"}, {kBank, "10"}}, QStringLiteral("ADJ-2"), "Cash_Adj_T: the document's own bank"},
        {{{kCustomer, "10"}}, QStringLiteral("ADJ-2"), "Cash_Adj_T: sub-ledger account"},
        {{{kVat, "10"}}, QStringLiteral("ADJ-2"), "Cash_Adj_T: sub-ledger account"},
        {{{1300, "10"}}, QStringLiteral("ADJ-2"), "Cash_Adj_T: sub-ledger account"},
        {{{7777, "10"}}, QStringLiteral("ADJ-2"), "Cash_Adj_T: unknown or inactive account"},
        {{{6400, ""}}, QStringLiteral("ADJ-2"), "NOT NULL constraint failed: Cash_Adj_T.Amount_NU"},
        {{{6400, "0.005"}}, QStringLiteral("ADJ-2"), "Cash_Adj_T: amount not in whole cents"},
        {{{6400, "1000000000000.01"}},
         QStringLiteral("ADJ-2"),
         "Cash_Adj_T: amount over the limit of 1,000,000,000,000.00 per line"},
    };
    for (const auto& r : refused) {
        // Each case is checked against the adjustment class's failure text and its own reason,
        // then against the row counts taken before the loop.
        test::expectRefused(bankAdjustment, adjustBank(r.lines, r.cheque), clsCashPymnt_Adj::kFailureText,
                            QString::fromUtf8(r.reason));
        EXPECT_EQ(scalar(rows), before) << r.reason << ": nothing of a refused adjustment stays";
    }
}
