// The bank adjustment window: a bank chosen, a cheque number typed, accounts
// of the chart dragged into the journal with signed amounts, checked and posted.
#include "cash/frmCashPymnt_Adj.h"
#include "support/SettlementBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Drives the bank adjustment window, which has no party: a bank, a cheque number and an employee
// in the header, and journal lines on chart accounts with signed amounts. The journal helper drops
// an account from the pick list and fills its amount and description. The ready helper fills the
// header. The tests walk the checks in order, post an adjustment and press New, and show refusals
// by the books leaving no rows and every line in place. A last test shows an all-zero adjustment
// refused, while a zero line beside a real one still posts.
class frmCashPymnt_AdjTest : public test::WindowTest<test::SettlementBook, frmCashPymnt_Adj> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open();
    }
    // A line on an account of the chart, with its amount and description.
    void journal(int account, const QString& amount, const QString& description = QStringLiteral("charges")) {
        // Finds the account in column 0 of the pick list; the fatal assertion ends only this
        // helper, and gtest still marks the test failed.
        const int pick = test::pickRowOf(*window, 0, QString::number(account));
        ASSERT_GE(pick, 0) << account;
        test::dropPickRow(*window, pick);
        // A dropped account is appended, so its line is the last.
        const int row = window->lines().recordCount() - 1;
        test::editLineCell(*window, row, QStringLiteral("Amount_NU"), amount);
        test::editLineCell(*window, row, QStringLiteral("Descrip_VC"), description);
    }
    // The bank, the cheque number and the employee of a document ready to post.
    void ready(const QString& cheque = QStringLiteral("ADJ-1")) {
        choose(window->bank.cboBank, QStringLiteral("City Bank"));
        window->bank.txtCheque->setText(cheque);
        window->cboEmployee->setCurrentIndex(0);
    }
    // Scans the pinned texts for the key; an unknown key fails the test rather than yielding an
    // empty string that could match an empty message.
    static QString text(std::string_view key) {
        for (const PinnedText& pinned : frmCashPymnt_Adj::kText.entries)
            if (pinned.key == key)
                return qtext(pinned.text);
        ADD_FAILURE() << key;
        return {};
    }
};

} // namespace

TEST_F(frmCashPymnt_AdjTest, TheChecksRunInOrderAndTheTotalIsSigned) {
    EXPECT_EQ(window->windowTitle(), text("Caption"));
    EXPECT_FALSE(window->lblsign->isVisible()) << "the sign rule waits for a bank";
    // Unlike the payment and receipt windows, this window checks the employee before the bank.
    EXPECT_EQ(post(), text("SpecifyEmployee"));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), text("SpecifyBank"));
    // Text typed into the bank box that matches no record counts as no bank, and focus goes back
    // to that box.
    window->bank.cboBank->setEditText(QStringLiteral("Nobody's Bank"));
    EXPECT_EQ(post(), text("SpecifyBank")) << "a bank that matches no record";
    EXPECT_TRUE(focusedIn(window->bank.cboBank));
    choose(window->bank.cboBank, QStringLiteral("City Bank"));
    EXPECT_TRUE(window->lblsign->isVisible());
    EXPECT_EQ(window->lblsign->text(), QStringLiteral("Dr (+) / Cr (-)"));
    EXPECT_EQ(window->bank.txtBank_Add_VC->text(), QStringLiteral("1 Raffles Pl"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.00"));
    window->bank.txtCheque->setText(QStringLiteral("   "));
    EXPECT_EQ(post(), text("SpecifyCheque")) << "a number of blanks is none";
    window->bank.txtCheque->setText(QStringLiteral("ADJ-1"));
    EXPECT_EQ(post(), text("NoLines"));

    // Signed amounts add up: 100 − 250 + 1 = −149, shown as "-$ 149.00".
    journal(6400, QStringLiteral("100"), QString());
    journal(4100, QStringLiteral("-250"), QString());
    journal(6400, QStringLiteral("1"), QStringLiteral("again"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("-$ 149.00"));
    test::editLineCell(*window, 0, QStringLiteral("Descrip_VC"), QStringLiteral("bank charges"));
    EXPECT_EQ(post(), text("SpecifyDescription"));
    EXPECT_EQ(window->dgrOrderDetails->currentIndex().row(), 1) << "the line without one is shown";
    test::editLineCell(*window, 1, QStringLiteral("Descrip_VC"), QStringLiteral("  "));
    test::editLineCell(*window, 2, QStringLiteral("Amount_NU"), QStringLiteral("0.005"));
    EXPECT_EQ(post(), text("WholeCents"));
    EXPECT_EQ(window->dgrOrderDetails->currentIndex().row(), 2);
    EXPECT_EQ(count(QStringLiteral("Cash_T")), 0) << "no check that failed wrote anything";
}

TEST_F(frmCashPymnt_AdjTest, APostedAdjustmentKeepsItsNumberAndBoxesUntilNew) {
    ready();
    journal(6400, QStringLiteral("100"));
    journal(kOtherBank, QStringLiteral("-250"), QStringLiteral("from Harbour Bank"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("-$ 150.00"));
    // The posted number is expected to be one more than the count of documents already in the
    // book.
    const QString number = QString::number(count(QStringLiteral("Document_T")) + 1);
    EXPECT_EQ(post(), text("Posted") + number);
    EXPECT_TRUE(test::isPosted(*window));
    EXPECT_EQ(window->txtOrderID->text(), number);
    // The bank takes the other side of the lines' total: −(100 − 250) = 150.00.
    EXPECT_EQ(balance(kBank), QStringLiteral("150.00"));
    EXPECT_EQ(balance(kOtherBank), QStringLiteral("-250.00"));

    // New keeps the bank, the cheque and the employee for the next adjustment, and resets the
    // number and the total.
    window->cmdNew->click();
    EXPECT_FALSE(test::isPosted(*window));
    EXPECT_EQ((QStringList{window->txtOrderID->text(), window->bank.cboBank->currentText(),
                           window->bank.txtCheque->text(), window->txtSubTotal->text()}),
              (QStringList{QString(), "City Bank", "ADJ-1", "$ 0.00"}))
        << "New clears the number only";
    EXPECT_FALSE(window->cboEmployee->currentText().isEmpty());
}

TEST_F(frmCashPymnt_AdjTest, ARefusedAdjustmentLeavesNothingAndKeepsEveryLine) {
    buyFrom(kSupplier, 7001, 4, QStringLiteral("25"));
    // A payment posts cheque CHQ-7 first, so the adjustment below repeats a number the books
    // already hold.
    ASSERT_NE(
        settle(payment, {{7001, "7"}}, {.party = "2010", .partyName = "Harbour Supplies", .cheque = "CHQ-7"})
            .toLongLong(),
        0)
        << lastReason.toStdString();
    const qint64 documents = count(QStringLiteral("Document_T"));
    ready(QStringLiteral("CHQ-7"));
    journal(6400, QStringLiteral("10"));
    EXPECT_EQ(post(),
              clsCashPymnt_Adj::kFailureText +
                  QStringLiteral("\nCheque number CHQ-7 is already in the books; a cheque is entered once."));
    window->bank.txtCheque->setText(QStringLiteral("ADJ-2"));
    journal(kBank, QStringLiteral("10"));
    EXPECT_EQ(post(), QStringLiteral("Line 2: account 1000 is this adjustment's own bank; choose the account "
                                     "the bank's money comes from or goes to."))
        << "the cheque is new: the reason alone";
    EXPECT_EQ(count(QStringLiteral("Document_T")), documents);
    EXPECT_EQ(count(QStringLiteral("Cash_Adj_T")), 0);
    // Both journal lines stay on the window after the refusal.
    EXPECT_EQ(window->lines().recordCount(), 2) << "the lines stay";
    EXPECT_FALSE(test::isPosted(*window));
    EXPECT_EQ(window->bank.txtCheque->text(), QStringLiteral("ADJ-2"));
}

TEST_F(frmCashPymnt_AdjTest, AnAdjustmentThatMovesNothingIsRefusedAndKeepsItsChequeNumber) {
    ready();
    // Two lines of zero, one typed as 0 and one as 0.00, move nothing.
    journal(6400, QStringLiteral("0"));
    journal(4100, QStringLiteral("0.00"));
    EXPECT_EQ(post(), text("MovesNothing"));
    EXPECT_EQ(count(QStringLiteral("Cash_T")), 0);
    // One line of −5 beside the 0.00 line is enough to post.
    test::editLineCell(*window, 1, QStringLiteral("Amount_NU"), QStringLiteral("-5"));
    const QString said = post();
    EXPECT_EQ(said, text("Posted") + window->txtOrderID->text()) << "a line of 0.00 beside others posts";
    // The cheque typed before the refusal is the one posted.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Chq_No_VC FROM Cash_T")), QStringLiteral("ADJ-1"));
}
