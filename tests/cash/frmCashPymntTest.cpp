// The supplier payment: the supplier first, then the bank and the cheque,
// checked in order; a FOREIGN supplier paid at a rate of the clerk's, the
// difference realised; a cheque a collection took refused with every box kept.
#include "cash/frmCashPymnt.h"
#include "support/SettlementBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Drives the supplier payment window over a book holding one purchase from the foreign supplier,
// made in SetUp before the window opens. Each post() returns the message the window gives. The
// first test walks the checks in order by fixing one box per post until the payment posts, then
// reads the balances and the PY row. The second lets a collection take a cheque number first, then
// shows a payment with the same number refused, with nothing written and every box as typed.
class frmCashPymntTest : public test::WindowTest<test::SettlementBook, frmCashPymnt> {
protected:
    void SetUp() override {
        // The base set-up runs first so the book exists before the purchase is bought into it.
        WindowTest::SetUp();
        // 100 USD with VAT 107 at 1.5: 160.50 owed, dated 20/06/2010.
        buyFrom(kForeignSupplier, 8001, 10, QStringLiteral("10"), QStringLiteral("1.5"));
        open();
        // 25/06/2010 falls after the purchase's date, so the item's date is not what stops a post.
        window->dtpOrder->setDate(QDate(2010, 6, 25));
    }
    // Reads the window's own message table by key, so expectations follow that table rather than a
    // copy of its words.
    static QString text(const char* key) { return frmCashPymnt::kText.textOf(QString::fromLatin1(key)); }
};

} // namespace

TEST_F(frmCashPymntTest, TheSupplierComesFirstAndAForeignItemIsPaidAtThePaymentRate) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Create Payment"));
    EXPECT_EQ(post(), text("PartyInvalid"));
    choose(window->party->cboCompany, QStringLiteral("Ohio Tools"));
    EXPECT_EQ(post(), text("SpecifyBank"));
    choose(window->cboBank, QStringLiteral("Harbour Bank"));
    EXPECT_EQ(post(), text("SpecifyCheque"));
    window->txtCheque->setText(QStringLiteral("P-1"));
    EXPECT_EQ(post(), text("SpecifyEmployee"));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_TRUE(window->party->txtPymntRate->isEnabled()) << "a FOREIGN supplier's rate is typed";
    // An empty rate is refused with the party header's message, not one of the window's own.
    EXPECT_EQ(post(), qtext(PartyHeader::kText["EnterRate"]));
    window->party->txtPymntRate->setText(QStringLiteral("1.4"));
    EXPECT_EQ(post(), text("NoLines"));
    test::dropPickRow(*window, 0);
    // The open balance is shown in the supplier's currency: 107, not the 160.50 owed locally.
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Balance")), QStringLiteral("107"));
    EXPECT_EQ(post(), text("SpecifyDescription"));
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("paid"));
    EXPECT_EQ(post(), text("SpecifyAmount"));
    test::editLineCell(*window, 0, QStringLiteral("Allocate"), QStringLiteral("107"));
    EXPECT_TRUE(post().startsWith(text("Posted"))) << ui.lastText().toStdString();
    // Owed 160.50, paid 149.80: 10.70 gained, the item closed in both currencies.
    EXPECT_EQ(balance(kForeignSupplier), QStringLiteral("0.00"));
    // The bank pays out 107 × 1.4 = 149.80 in local money.
    EXPECT_EQ(balance(kOtherBank), QStringLiteral("-149.80"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(doc_type || '/' || Bank_Code_VC || '/' || Pymnt_Rate) "
                              "FROM Purchases_T WHERE doc_type = 'PY'")),
        QStringLiteral("PY/1020/1.4"));
}

TEST_F(frmCashPymntTest, ACheckACollectionTookIsRefusedAndLeavesNothing) {
    const qint64 sold = sellTo(kCustomer, 1, QStringLiteral("10"));
    ASSERT_NE(settle(collection, {{sold, "5"}}, {.cheque = "C-7"}).toLongLong(), 0)
        << lastReason.toStdString();
    choose(window->party->cboCompany, QStringLiteral("Ohio Tools"));
    choose(window->cboBank, QStringLiteral("City Bank"));
    window->txtCheque->setText(QStringLiteral("C-7"));
    window->cboEmployee->setCurrentIndex(0);
    // A valid rate and allocation leave the repeated cheque as the only fault.
    window->party->txtPymntRate->setText(QStringLiteral("1.5"));
    test::dropPickRow(*window, 0);
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("paid"));
    test::editLineCell(*window, 0, QStringLiteral("Allocate"), QStringLiteral("7"));
    const int documents = count(QStringLiteral("Document_T"));
    // A refusal by the books reads as the class's failure text, a newline, then the reason.
    EXPECT_EQ(post(),
              clsCashPymnt::kFailureText +
                  QStringLiteral("\nCheque number C-7 is already in the books; a cheque is entered once."));
    EXPECT_EQ(count(QStringLiteral("Document_T")), documents);
    EXPECT_EQ(count(QStringLiteral("Purchases_T WHERE doc_type = 'PY'")), 0);
    // Every typed box keeps its value, so the clerk can change the cheque and post again.
    EXPECT_EQ((QStringList{window->txtCheque->text(), window->party->txtPymntRate->text(),
                           test::lineCell(*window, 0, QStringLiteral("Allocate"))}),
              (QStringList{"C-7", "1.5", "7"}));
    EXPECT_TRUE(window->cmdSend->isEnabled());
}
