// The purchase credit note: a supplier picked, its billed lines dragged in,
// quantities and descriptions typed, the supplier's credit note number
// checked, the note posted or refused.
#include "purchases/frmPurCN.h"
#include "support/PurchaseBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Each test starts from four documents made here: note 1 from the foreign supplier, note 2 from
// Harbour Supplies receiving ten of A100 at 2 and three of B200 at 4, invoice 3 billing two of
// note 1's A100 to Ohio Tools under number 88, and invoice 4 billing ten of note 2's A100, which
// later tests credit as invoice 5001. The first credit note posted here is therefore document 5.
class frmPurCNTest : public test::WindowTest<test::PurchaseBook, frmPurCN> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        receiveFromForeignSupplier(); // note 1: four of A100 at 10.00 USD, rate 1.5
        ASSERT_EQ(receive({{"A100", 10, "2"}, {"B200", 3, "4"}}), QStringLiteral("2"));
        ASSERT_EQ(bill({{"A100", 1, 2}}, {.invNo = QStringLiteral("88"),
                                          .supplier = "2020",
                                          .supplierName = QStringLiteral("Ohio Tools")}),
                  QStringLiteral("3"));
        ASSERT_EQ(bill({{"A100", 2, 10}}), QStringLiteral("4"));
        open();
    }
    // Fills the header in order: employee, then supplier, which fills the pick list with that
    // supplier's billed lines, then the supplier's credit note number, then a fixed note date of
    // 25 June 2010.
    void start(const QString& supplier, const QString& cnNo = QStringLiteral("7001")) {
        window->cboEmployee->setCurrentIndex(0);
        choose(window->party->cboCompany, supplier);
        window->txtCN->setText(cnNo);
        window->dtpOrder->setDate(QDate(2010, 6, 25));
    }
    // Drags the item's pick row into the grid, then types a description on the new last line,
    // because a line without one is refused at posting. The quantity is typed only when given, so
    // otherwise the line keeps whatever quantity the drop gave it.
    void drop(const QString& item, const QString& qty = {}) {
        test::dropPickRow(*window, test::pickRowOf(*window, 0, item));
        const int line = window->lines().recordCount() - 1;
        test::editLineCell(*window, line, QStringLiteral("Description"), QStringLiteral("credit ") + item);
        if (!qty.isEmpty())
            test::editLineCell(*window, line, QStringLiteral("Qty_to_CN"), qty);
    }
};

} // namespace

TEST_F(frmPurCNTest, AForeignLineIsCreditedAtItsOwnRateUnderTheSuppliersNumber) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Purchase Credit Note"));
    start(QStringLiteral("Ohio Tools"));
    EXPECT_EQ(window->hfgProducts->rows(), 1) << "only the supplier's own billed lines";
    // Two of A100 at USD 10.00 give USD 20.00 net. VAT at 7% adds 1.40, so the gross is USD 21.40.
    drop(QStringLiteral("A100"), QStringLiteral("2"));
    // In the supplier's own currency, as the invoice billed them; the books take the rate.
    EXPECT_EQ(shownTotals(), (QStringList{"USD 21.40", "USD 1.40", "USD 20.00"}));
    const QAbstractItemModel* grid = window->dgrOrderDetails->model();
    // Of the first fifteen grid columns, only columns 2 and 6 can be changed by the clerk.
    for (int column = 0; column < 15; ++column)
        EXPECT_EQ(bool(grid->flags(grid->index(0, column)) & Qt::ItemIsEditable), column == 2 || column == 6)
            << column;
    // Posting returns the confirmation text followed by the new document number. It then clears
    // the supplier and its credit note number, while txtOrderID keeps showing the number.
    EXPECT_EQ(post(), qtext(frmPurCN::kText["Posted"]) + QStringLiteral("5"));
    EXPECT_TRUE(test::isPosted(*window));
    EXPECT_EQ(window->txtOrderID->text(), QStringLiteral("5"));
    EXPECT_TRUE(window->txtCN->text().isEmpty());
    EXPECT_TRUE(window->party->cboCompany->currentText().isEmpty());
    // The credit is stored with a negative quantity, the supplier's number 7001, the rate 1.5 and
    // the VAT rate 7.0.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT qty_to_bill || '/' || cn_no || '/' || cur_rate || '/' || vat_rate "
                              "FROM Purchases_T WHERE doc_type = 'CN'")),
        QStringLiteral("-2/7001/1.5/7.0"));
    // At rate 1.5 the credit's USD 21.40 is 32.10 in the books, which brings the foreign
    // supplier's account back to zero after invoice 3.
    EXPECT_EQ(balance(kForeign), QStringLiteral("0.00"));
}

TEST_F(frmPurCNTest, AQuantityBeyondWhatIsLeftIsPutBackToOne) {
    // Credit note 5 has already taken four of the ten A100 that invoice 5001 billed, so six are
    // left: the dropped 6 is accepted, and a later 7 is not.
    ASSERT_EQ(credit({{"A100", 5001, 2, 4}}), QStringLiteral("5"));
    start(QStringLiteral("Harbour Supplies"));
    drop(QStringLiteral("A100"), QStringLiteral("6"));
    // Cleared so that lastText holds only the message this edit raises.
    ui.clear();
    test::editLineCell(*window, 0, QStringLiteral("Qty_to_CN"), QStringLiteral("7"));
    EXPECT_EQ(ui.lastText(), qtext(CreditLines::kText["ExceedsLimit"]));
    // A quantity over the limit is reset to 1, not to the limit, and the totals follow the reset:
    // 1 at 2.00 plus 7% VAT is 2.14.
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Qty_to_CN")), QStringLiteral("1"));
    EXPECT_EQ(shownTotals(), (QStringList{"$ 2.14", "$ 0.14", "$ 2.00"}));
}

TEST_F(frmPurCNTest, TheChecksRunInOrderAndTheNumberIsAWholeNumber) {
    // Each post reports only the first check that fails, so the fields are filled one at a time:
    // employee, supplier, credit note number, lines, description, date.
    EXPECT_EQ(post(), qtext(frmPurCN::kText["SpecifyEmployee"]));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), qtext(frmPurCN::kText["CompanyInvalid"]));
    choose(window->party->cboCompany, QStringLiteral("Harbour Supplies"));
    // Empty text, letters, a decimal and 2147483648 (one past the largest 32-bit signed integer)
    // are all refused as not a number, and each time focus returns to the number field.
    for (const char* text : {"", "12a", "12.5", "2147483648"}) {
        window->txtCN->setText(QString::fromLatin1(text));
        EXPECT_EQ(post(), qtext(frmPurCN::kText["CNNotNumber"])) << text;
        EXPECT_TRUE(focusedIn(window->txtCN)) << text;
    }
    window->txtCN->setText(QStringLiteral("7001"));
    EXPECT_EQ(post(), qtext(frmPurCN::kText["NoLines"]));
    drop(QStringLiteral("A100"));
    test::editLineCell(*window, 0, QStringLiteral("Description"), QString());
    EXPECT_EQ(post(), qtext(frmPurCN::kText["SpecifyDescription"]));
    // Dated 19 June, the note falls before invoice 5001's posting on 20 June, so its line is
    // refused. Lines are counted from 1 in the message.
    window->dtpOrder->setDate(QDate(2010, 6, 19));
    test::editLineCell(*window, 0, QStringLiteral("Description"), QStringLiteral("returned"));
    EXPECT_EQ(post(), QStringLiteral(
                          "Line 1: invoice 5001 was posted on 20/06/2010, after this credit note's date."));
    // No refusal wrote anything: only the lines of invoices 3 and 4 are in the table.
    EXPECT_EQ(count(QStringLiteral("Purchases_T")), 2) << "the invoices' lines only";
}

TEST_F(frmPurCNTest, ANumberTheSupplierUsedAlreadyIsRefusedAndEverythingStays) {
    // Credit note 5 takes one A100 under 7001, the number that start gives by default, so this
    // note repeats it.
    ASSERT_EQ(credit({{"A100", 5001, 2, 1}}), QStringLiteral("5"));
    start(QStringLiteral("Harbour Supplies"));
    drop(QStringLiteral("A100"), QStringLiteral("2"));
    // A refusal by the books is the shared failure text followed by the reason on its own line.
    EXPECT_EQ(post(),
              clsPurCN::kFailureText + QStringLiteral("\nThe supplier's credit note number 7001 is already "
                                                      "in the books for this supplier."));
    // After the refusal the window keeps the header and the line, so the clerk can correct them
    // and post again.
    EXPECT_FALSE(test::isPosted(*window));
    EXPECT_EQ(window->txtCN->text(), QStringLiteral("7001"));
    EXPECT_EQ(window->party->cboCompany->currentText(), QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(window->lines().recordCount(), 1);
    // A new number, but the invoice line was credited elsewhere since: that
    // reason leads, alone.
    ASSERT_EQ(credit({{"A100", 5001, 2, 8}}, {.cnNo = QStringLiteral("7003")}), QStringLiteral("6"));
    window->txtCN->setText(QStringLiteral("7002"));
    EXPECT_EQ(post(),
              QStringLiteral("Line 1 credits more of item A100 than invoice 5001 has left to credit (1); "
                             "read the billed lines again."));
    test::editLineCell(*window, 0, QStringLiteral("Qty_to_CN"), QStringLiteral("1"));
    // Cut to the one that is left, the note posts as document 7, after notes 5 and 6.
    EXPECT_EQ(post(), qtext(frmPurCN::kText["Posted"]) + QStringLiteral("7"));
}
