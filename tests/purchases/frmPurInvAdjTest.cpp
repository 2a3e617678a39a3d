// The purchase journal entry window: a supplier picked, accounts dragged from
// the chart, lines of either sign given, the entry checked and posted.
#include "purchases/frmPurInvAdj.h"
#include "support/PurchaseBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// The set-up posts no documents, so the first entry posted here is numbered 1.
class frmPurInvAdjTest : public test::WindowTest<test::PurchaseBook, frmPurInvAdj> {
protected:
    // Chart account numbers, found in the pick list by their text and dropped as lines.
    static constexpr int kRent = 6100;
    static constexpr int kOtherIncome = 4100;

    void SetUp() override {
        WindowTest::SetUp();
        open();
    }
    // The supplier, its invoice number and the employee, as the clerk gives them.
    void header(const QString& invNo = QStringLiteral("7001")) {
        choose(window->party->cboCompany, QStringLiteral("Harbour Supplies"));
        window->txtinvno->setText(invNo);
        window->cboEmployee->setCurrentIndex(0);
    }
    // Drags the account's chart row into the grid. It then gives the new last line a description
    // and a unit price, which is typed with its sign.
    void line(int glId, const QString& price) {
        test::dropPickRow(*window, test::pickRowOf(*window, 0, QString::number(glId)));
        const int at = window->lines().recordCount() - 1;
        test::editLineCell(*window, at, QStringLiteral("Description"), QStringLiteral("charged"));
        test::editLineCell(*window, at, QStringLiteral("Unit_Price"), price);
    }
    // Looks the key up in the window's own table first, and falls back to the shared journal table
    // only when that lookup gives empty text.
    QString text(const char* key) const {
        const QString own = frmPurInvAdj::kText.textOf(QString::fromLatin1(key));
        return own.isEmpty() ? PartyJournalWindow::kJournalText.textOf(QString::fromLatin1(key)) : own;
    }
};

} // namespace

// Each post reports only the first failing check, in this order: supplier, invoice number,
// employee, lines, description, quantity.
TEST_F(frmPurInvAdjTest, TheSignHintShowsOnceASupplierIsPickedAndTheChecksRunInOrder) {
    // The sign hint stays hidden until a supplier is chosen.
    EXPECT_FALSE(window->lblsign->isVisibleTo(window.get()));
    EXPECT_EQ(post(), text("CompanyInvalid"));
    window->txtinvno->setText(QStringLiteral("5001"));
    choose(window->party->cboCompany, QStringLiteral("Harbour Supplies"));
    EXPECT_TRUE(window->lblsign->isVisibleTo(window.get()));
    EXPECT_EQ(window->txtinvno->text(), QStringLiteral("5001")) << "the supplier's number is kept";
    window->txtinvno->clear();
    EXPECT_EQ(post(), text("InvNoNotNumber"));
    window->txtinvno->setText(QStringLiteral("5001"));
    EXPECT_EQ(post(), text("SpecifyEmployee"));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["NoLines"]));
    test::dropPickRow(*window, test::pickRowOf(*window, 0, QString::number(kRent)));
    EXPECT_EQ(post(), text("EnterDescription"));
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("charged"));
    // Cleared so that texts holds only what this edit raises: a quantity of 0 gives exactly one
    // warning at once, and posting still refuses it.
    ui.clear();
    test::editLineCell(*window, 0, QStringLiteral("Qty_to_Bill"), QStringLiteral("0"));
    EXPECT_EQ(ui.texts(), QStringList(text("MinimumQtyWarning")));
    EXPECT_EQ(post(), text("MinimumQty"));
}

TEST_F(frmPurInvAdjTest, LinesOfEitherSignPostANewItemAndATotalBelowZeroIsRefused) {
    header();
    line(kRent, QStringLiteral("-200"));
    ui.clear();
    // A single line of -200 gives a negative subtotal, with the minus sign before the currency
    // sign.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("-$ 200.00")) << "the total stays current";
    EXPECT_EQ(post(), text("TotalBelowZero"));
    // The refusal wrote no document and kept the line.
    EXPECT_EQ(count(QStringLiteral("Document_T")), 0);
    EXPECT_EQ(window->lines().recordCount(), 1);

    line(kOtherIncome, QStringLiteral("500"));
    // -200 plus 500 gives 300.00, which can be posted.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 300.00"));
    EXPECT_EQ(post(), text("Posted") + QStringLiteral("1"));
    EXPECT_EQ(window->txtOrderID->text(), QStringLiteral("1"));
    EXPECT_TRUE(test::isPosted(*window));
    // After posting, the invoice number, supplier and creditor text are cleared, while the sign
    // hint stays visible.
    EXPECT_EQ((QStringList{window->txtinvno->text(), window->party->cboCompany->currentText(),
                           window->party->cboCreditor->text()}),
              QStringList(3, QString()));
    EXPECT_TRUE(window->lblsign->isVisibleTo(window.get()));
    // The supplier's account holds the entry's 300.00 total, with a negative sign.
    EXPECT_EQ(balance(kSupplier), QStringLiteral("-300.00"));
    // New also clears the document number that is shown.
    window->cmdNew->click();
    EXPECT_EQ(window->txtOrderID->text(), QString());

    // The same number again: the books refuse it, and the entry stays as typed.
    header();
    line(kRent, QStringLiteral("20"));
    // The number 7001, posted above for the same supplier, is refused with the failure text and
    // the reason on a second line, and the entry stays as typed.
    EXPECT_EQ(post(),
              clsPurInvAdj::kFailureText +
                  QStringLiteral("\nThe supplier's invoice number 7001 is already in the books for this "
                                 "supplier."));
    EXPECT_EQ(window->txtinvno->text(), QStringLiteral("7001"));
    EXPECT_EQ(window->lines().recordCount(), 1);
    // A new number: whatever else the books refuse leads, alone.
    window->txtinvno->setText(QStringLiteral("7002"));
    line(1300, QStringLiteral("5")); // the stock account
    EXPECT_EQ(post(),
              QStringLiteral("Line 2: account 1300 belongs to a customer, supplier, bank, VAT code or "
                             "product; post to it through that record's own documents."));
}
