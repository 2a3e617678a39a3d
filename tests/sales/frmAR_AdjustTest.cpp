// The AR adjustment: a customer's open invoices taken off against ledger
// accounts, its checks in order, a FOREIGN invoice settled at the payment
// rate, and a line on a sub-ledger account refused with every line kept.
#include "sales/frmAR_Adjust.h"
#include "support/SettlementBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// The window is opened over a settlement book that holds one foreign invoice to Boston Imports,
// with the adjustment dated 25/06/2010.
class frmAR_AdjustTest : public test::WindowTest<test::SettlementBook, frmAR_Adjust> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // 100 USD with VAT 107 at 1.5: 160.50, dated 20/06/2010.
        item = sellTo(kForeign, 10, QStringLiteral("10"), QStringLiteral("1.5"));
        open();
        window->dtpOrder->setDate(QDate(2010, 6, 25));
    }
    // Messages are looked up in the window's own text table, so the expectations follow its
    // wording.
    static QString text(const char* key) { return frmAR_Adjust::kText.textOf(QString::fromLatin1(key)); }

    // This holds the id returned by sellTo, and stays 0 until SetUp runs.
    qint64 item = 0;
};

} // namespace

// Each post() returns the first failing check. The test fixes one check at a time, so the order
// below is the order the window checks in.
TEST_F(frmAR_AdjustTest, TheChecksRunInOrderAndAForeignItemIsSettledAtThePaymentRate) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("AR Adjustment"));
    EXPECT_EQ(post(), text("PartyInvalid")) << "no customer";
    window->party->cboCompany->setEditText(QStringLiteral("Nobody Ltd"));
    EXPECT_EQ(post(), text("PartyInvalid")) << "a name that is no customer's";
    choose(window->party->cboCompany, QStringLiteral("Boston Imports"));
    EXPECT_EQ(post(), text("SpecifyEmployee"));
    window->cboEmployee->setCurrentIndex(0);
    // The rate message comes from the party header's text table, not the window's.
    EXPECT_EQ(post(), qtext(PartyHeader::kText["EnterRate"]));
    window->party->txtPymntRate->setText(QStringLiteral("1.6"));
    EXPECT_EQ(post(), text("NoLines"));
    test::dropPickRow(*window, 0);
    EXPECT_EQ(post(), text("SpecifyAccount"));
    test::editLineCell(*window, 0, QStringLiteral("GL_ID"), QStringLiteral("4100"));
    EXPECT_EQ(post(), text("SpecifyDescription"));
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("discount"));
    EXPECT_EQ(post(), text("SpecifyAmount"));
    test::editLineCell(*window, 0, QStringLiteral("allocate"), QStringLiteral("50"));
    // The invoice's 107 USD less the 50 allocated leaves 57.
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Balance")), QStringLiteral("57"));
    EXPECT_TRUE(post().startsWith(text("Posted"))) << ui.lastText().toStdString();
    // 50 USD carried at 75.00, taken at 80.00: 5.00 gained.
    EXPECT_EQ(balance(kForeign), QStringLiteral("85.50"));
    // 50 USD is carried at 1.5 (75.00) and taken at 1.6 (80.00), so 5.00 is gained and 160.50 -
    // 75.00 = 85.50 stays open.
    EXPECT_EQ(balance(4200), QStringLiteral("-5.00"));
    // The line is stored with the negative allocation, the payment rate and the invoice's carrying
    // rate.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT (unit_price / 10000) || '/' || GL_ID || '/' || Pymnt_Rate || '/' || "
                              "cur_rate FROM Sales_T WHERE doc_type = 'AR'")),
        QStringLiteral("-50/4100/1.6/1.5"));
}

TEST_F(frmAR_AdjustTest, ALineOnABankOrAPartysAccountIsRefusedAndTheLinesStay) {
    choose(window->party->cboCompany, QStringLiteral("Boston Imports"));
    window->cboEmployee->setCurrentIndex(0);
    window->party->txtPymntRate->setText(QStringLiteral("1.5"));
    test::dropPickRow(*window, 0);
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("contra"));
    test::editLineCell(*window, 0, QStringLiteral("allocate"), QStringLiteral("10"));
    const int documents = count(QStringLiteral("Document_T"));
    // Bank and customer accounts are both refused with the same sentence, naming the account.
    for (const int account : {kBank, kCustomer}) {
        test::editLineCell(*window, 0, QStringLiteral("GL_ID"), QString::number(account));
        EXPECT_EQ(post(), QStringLiteral("Line 1: account %1 belongs to a customer, supplier, bank, VAT "
                                         "code or product; post to it through that record's own documents.")
                              .arg(account))
            << "the account exists: the reason alone";
    }
    // The window keeps its rate and line, so the user can correct the account and post again.
    EXPECT_EQ(count(QStringLiteral("Document_T")), documents) << "nothing stays";
    EXPECT_EQ(window->party->txtPymntRate->text(), QStringLiteral("1.5"));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("allocate")), QStringLiteral("10"));
}
