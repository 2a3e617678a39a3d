// The AP adjustment: the supplier first, then the checks of the AR
// adjustment; two lines to two accounts, and a line on the bank refused.
#include "purchases/frmAPAdjust.h"
#include "support/SettlementBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Fixture for the AP adjustment window over a SettlementBook: each test starts with two purchase
// invoices from kSupplier, 214 and 107, so 321 is owed, and the window open with a fixed order
// date.
class frmAPAdjustTest : public test::WindowTest<test::SettlementBook, frmAPAdjust> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        buyFrom(kSupplier, 7001, 2, QStringLiteral("100")); // 214 owed
        buyFrom(kSupplier, 7002, 1, QStringLiteral("100")); // 107 owed
        open();
        window->dtpOrder->setDate(QDate(2010, 6, 25));
    }
    // Fills grid row `row`: it drops that pick row first so the line exists, then sets account, a
    // fixed description and the amount. The amount goes last so it is typed onto a line that
    // already has its account.
    void line(int row, const char* account, const char* amount) {
        test::dropPickRow(*window, row);
        test::editLineCell(*window, row, QStringLiteral("GL_ID"), QString::fromLatin1(account));
        test::editLineCell(*window, row, QStringLiteral("Description"), QStringLiteral("adjusted"));
        test::editLineCell(*window, row, QStringLiteral("Allocate"), QString::fromLatin1(amount));
    }
    // Expected messages are read from the window's own kText table, so a reworded message changes
    // both sides of each check together.
    static QString text(const char* key) { return frmAPAdjust::kText.textOf(QString::fromLatin1(key)); }
};

} // namespace

TEST_F(frmAPAdjustTest, TheChecksRunInOrderAndTwoLinesGoToTwoAccounts) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("AP Adjustment"));
    // Each post() returns the text of the first check that fails. The test adds one missing piece
    // at a time, so every later message also proves the earlier checks now pass.
    EXPECT_EQ(post(), text("PartyInvalid"));
    choose(window->party->cboCompany, QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(post(), text("SpecifyEmployee"));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_FALSE(window->party->txtPymntRate->isEnabled()) << "a LOCAL supplier's rate is 1";
    EXPECT_EQ(post(), text("NoLines"));
    test::dropPickRow(*window, 0);
    EXPECT_EQ(post(), text("SpecifyAccount"));
    window->cmdNew->click();
    line(0, "4100", "100");
    line(1, "6100", "7.50");
    // 100 + 7.50 = 107.50, shown after the "$ " prefix.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 107.50"));
    EXPECT_TRUE(post().startsWith(text("Posted"))) << ui.lastText().toStdString();
    // The query divides unit_price by 100, so 100 shows as -10000 and 7.50 as -750. Both lines go
    // in with their amounts negated and at rate 1.0.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(doc_type || '/' || GL_ID || '/' || (unit_price / 100) || "
                              "'/' || Pymnt_Rate, ' ') FROM Purchases_T WHERE doc_type = 'AP'")),
        QStringLiteral("AP/4100/-10000/1.0 AP/6100/-750/1.0"));
    // 321 owed less the 107.50 adjustment leaves 213.50, which the supplier's balance shows as
    // negative.
    EXPECT_EQ(balance(kSupplier), QStringLiteral("-213.50"));
}

TEST_F(frmAPAdjustTest, ALineOnTheBankIsRefusedAndTheLinesStay) {
    choose(window->party->cboCompany, QStringLiteral("Harbour Supplies"));
    window->cboEmployee->setCurrentIndex(0);
    line(0, "1000", "5");
    // The document count is taken before the post so that the check below proves the refusal wrote
    // nothing.
    const int documents = count(QStringLiteral("Document_T"));
    EXPECT_EQ(post(), QStringLiteral("Line 1: account 1000 belongs to a customer, supplier, bank, VAT code "
                                     "or product; post to it through that record's own documents."))
        << "the account exists: the reason alone";
    EXPECT_EQ(count(QStringLiteral("Document_T")), documents);
    // The refused line keeps its account and the send button stays enabled, so the clerk can
    // correct the line and post again.
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("GL_ID")), QStringLiteral("1000"));
    EXPECT_TRUE(window->cmdSend->isEnabled());
}
