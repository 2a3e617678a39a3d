// The purchase invoice: a supplier picked, its received lines dragged in,
// quantities and descriptions typed, the supplier's number checked, the
// invoice posted or refused.
#include "purchases/frmPurInv.h"
#include "support/PurchaseBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// SetUp posts note 1 from the foreign supplier and note 2 from Harbour Supplies, which receives
// five of A100 at 2 and three of B200 at 4. In account 2100 that is 60.00 for note 1 (4 × 10.00 ×
// 1.5) plus 22.00 for note 2 (5 × 2 + 3 × 4).
class frmPurInvTest : public test::WindowTest<test::PurchaseBook, frmPurInv> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        receiveFromForeignSupplier(); // note 1: four of A100 at 10.00 USD, rate 1.5
        ASSERT_EQ(receive({{"A100", 5, "2"}, {"B200", 3, "4"}}), QStringLiteral("2"));
        open();
    }
    // Employee and supplier chosen, the supplier's lines listed.
    void start(const QString& supplier, const QString& invNo = QStringLiteral("7001")) {
        window->cboEmployee->setCurrentIndex(0);
        choose(window->party->cboCompany, supplier);
        window->txtinvno->setText(invNo);
    }
    // The ASSERT returns only from this helper, so a missing item skips the drop but does not stop
    // the calling test. The description is typed because a line without one is refused at posting.
    void drop(const QString& item, const QString& qty = {}) {
        const int row = test::pickRowOf(*window, 0, item);
        ASSERT_GE(row, 0) << item.toStdString();
        test::dropPickRow(*window, row);
        const int line = window->lines().recordCount() - 1;
        test::editLineCell(*window, line, QStringLiteral("Description"), QStringLiteral("billed ") + item);
        if (!qty.isEmpty())
            test::editLineCell(*window, line, QStringLiteral("Qty_to_Bill"), qty);
    }
    // Reads a line's field through the model's field index as a Currency, so it can be compared
    // with raw values.
    Currency cell(int row, const char* field) const {
        return window->lines()
            .valueAt(row, window->lines().fieldIndex(QString::fromLatin1(field)))
            .toCurrency();
    }
};

} // namespace

TEST_F(frmPurInvTest, ALineIsBilledAtItsReceivedPriceRateAndVatAndTheInvoiceIsNumbered) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Purchase Invoice"));
    // Before the first total is worked out, the totals show the form's design text, which lacks
    // the space that formatted amounts have.
    EXPECT_EQ(shownTotals(), (QStringList{"$0.00", "$0.00", "$0.00"}))
        << "the design text until a first total";
    start(QStringLiteral("Ohio Tools"));
    // Choosing Ohio Tools shows its supplier type FOREIGN.
    EXPECT_EQ(window->party->cboCreditor->text(), QStringLiteral("FOREIGN"));
    EXPECT_EQ(window->hfgProducts->rows(), 1) << "only the supplier's own received lines";
    drop(QStringLiteral("A100"), QStringLiteral("2"));
    // Raw Currency values have four decimal places, so 321000 is 32.10: a net of 2 × USD 10.00 ×
    // 1.5 = 30.00 plus 7% VAT of 2.10.
    EXPECT_EQ(cell(0, "Gross"), Currency::fromRaw(321000));
    EXPECT_EQ(cell(0, "VAT_Total"), Currency::fromRaw(21000));
    EXPECT_EQ(cell(0, "Nett"), Currency::fromRaw(300000));
    EXPECT_EQ(shownTotals(), (QStringList{"$ 32.10", "$ 2.10", "$ 30.00"}));
    // Only the description and the quantity are the clerk's.
    const QAbstractItemModel* grid = window->dgrOrderDetails->model();
    // Of the first fifteen grid columns, only columns 1 and 4 can be edited.
    for (int column = 0; column < 15; ++column)
        EXPECT_EQ(bool(grid->flags(grid->index(0, column)) & Qt::ItemIsEditable), column == 1 || column == 4)
            << column;

    // Dragging the row that is already in the grid beeps once, shows a message and adds no line.
    ui.clear();
    test::dropPickRow(*window, 0);
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Item already exists!"));
    EXPECT_EQ(window->lines().recordCount(), 1);

    EXPECT_EQ(post(), qtext(frmPurInv::kText["Posted"]) + QStringLiteral("3"));
    EXPECT_TRUE(test::isPosted(*window));
    EXPECT_EQ(window->txtOrderID->text(), QStringLiteral("3"));
    EXPECT_TRUE(window->txtinvno->text().isEmpty());
    EXPECT_TRUE(window->party->cboCompany->currentText().isEmpty());
    EXPECT_EQ(window->party->cboCreditor->text(), QStringLiteral("FOREIGN"))
        << "the supplier type stays shown";
    // unit_price is stored raw (divided by 10000 here) in the supplier's currency, so it reads
    // 10.0, with the rate 1.5 kept beside it.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT qty_to_bill || '/' || (unit_price / 10000.0) || '/' || cur_rate || "
                              "'/' || vat_rate || '/' || inv_no FROM Purchases_T")),
        QStringLiteral("2/10.0/1.5/7.0/7001"));
    // The supplier holds the gross; half the received value leaves
    // received-not-billed, at the price and rate it came in at.
    EXPECT_EQ(balance(kForeign), QStringLiteral("-32.10"));
    // Account 2100 held -82.00 (60.00 + 22.00). Billing two of note 1's four A100 at 10.00 × 1.5
    // takes out 30.00.
    EXPECT_EQ(balance(2100), QStringLiteral("-52.00"));

    // The second invoice bills note 1's other two A100 under 7002.
    choose(window->party->cboCompany, QStringLiteral("Ohio Tools"));
    window->txtinvno->setText(QStringLiteral("7002"));
    drop(QStringLiteral("A100"), QStringLiteral("2"));
    EXPECT_EQ(post(), qtext(frmPurInv::kText["Posted"]) + QStringLiteral("4"));
    EXPECT_EQ(balance(2100), QStringLiteral("-22.00")) << "note 1 billed in full";
    EXPECT_EQ(balance(5000), QStringLiteral("0.00")) << "billed at the received price and rate";
}

TEST_F(frmPurInvTest, AQuantityAboveWhatIsUnbilledOrNegativeIsPutBackToOneAndTheTotalsFollow) {
    start(QStringLiteral("Harbour Supplies"));
    // Note 2 has five A100 unbilled. 9 is above that, so it is reset to 1, which costs 2.00 plus
    // 0.14 VAT.
    drop(QStringLiteral("A100"));
    ui.clear();
    test::editLineCell(*window, 0, QStringLiteral("Qty_to_Bill"), QStringLiteral("9"));
    EXPECT_EQ(ui.lastText(), qtext(QuantityLines::kBillingText["ExceedsUnbilled"]));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Qty_to_Bill")), QStringLiteral("1"));
    EXPECT_EQ(shownTotals(), (QStringList{"$ 2.14", "$ 0.14", "$ 2.00"})) << "the put-back quantity counts";
    // A negative quantity is refused with its own message. The totals do not change, so the line
    // keeps its 1.
    test::editLineCell(*window, 0, QStringLiteral("Qty_to_Bill"), QStringLiteral("-3"));
    EXPECT_EQ(ui.lastText(), qtext(QuantityLines::kBillingText["Negative"]));
    EXPECT_EQ(shownTotals(), (QStringList{"$ 2.14", "$ 0.14", "$ 2.00"}));
    // The grid accepts 0 and the totals drop to zero, but posting refuses it.
    test::editLineCell(*window, 0, QStringLiteral("Qty_to_Bill"), QStringLiteral("0"));
    EXPECT_EQ(shownTotals(), (QStringList{"$ 0.00", "$ 0.00", "$ 0.00"}));
    EXPECT_EQ(post(), qtext(QuantityLines::kBillingText["SpecifyQty"]));
    EXPECT_EQ(count(QStringLiteral("Document_T")), 2) << "the two notes only";
}

TEST_F(frmPurInvTest, TheChecksRunInOrderAndTheSupplierNumberIsAWholeNumber) {
    // Clearing the number first lets the empty-number check be reached once employee and supplier
    // pass.
    window->txtinvno->clear();
    EXPECT_EQ(post(), qtext(frmPurInv::kText["SpecifyEmployee"]));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), qtext(frmPurInv::kText["CompanyInvalid"]));
    choose(window->party->cboCompany, QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(post(), qtext(frmPurInv::kText["SpecifyInvNo"]));
    EXPECT_TRUE(focusedIn(window->txtinvno));
    // What the Part's numeric test lets through would fail the integer field.
    for (const char* text : {"12a", "1e3", "12.5", " "}) {
        // Text that is not a whole number puts focus in the field with nothing selected.
        window->txtinvno->setText(QString::fromLatin1(text));
        EXPECT_EQ(post(), qtext(frmPurInv::kText["InvNoNotNumber"])) << text;
        EXPECT_TRUE(focusedIn(window->txtinvno)) << text;
        EXPECT_TRUE(window->txtinvno->selectedText().isEmpty()) << text;
    }
    window->txtinvno->setText(QString::fromUtf8("12\0", 3));
    EXPECT_EQ(post(), qtext(frmPurInv::kText["InvNoNotNumber"])) << "a NUL does not end the number";
    // Zero, negative numbers and numbers beyond 2147483647 get a range message instead, and their
    // whole text is selected.
    for (const char* text : {"0", "-5", "99999999999", "2147483648"}) {
        window->txtinvno->setText(QString::fromLatin1(text));
        EXPECT_EQ(post(), qtext(frmPurInv::kText["InvNoRange"])) << text;
        EXPECT_EQ(window->txtinvno->selectedText(), QString::fromLatin1(text)) << text;
    }
    window->txtinvno->setText(QStringLiteral("7001"));
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["NoLines"]));
    // A line dropped without a description stops the post at that check, and nothing is written.
    test::dropPickRow(*window, test::pickRowOf(*window, 0, QStringLiteral("A100")));
    EXPECT_EQ(post(), qtext(QuantityLines::kBillingText["EnterDescription"]));
    EXPECT_EQ(count(QStringLiteral("Purchases_T")), 0);
}

TEST_F(frmPurInvTest, ASupplierTypedOverTheChosenOneCannotPostItsLines) {
    start(QStringLiteral("Harbour Supplies"));
    drop(QStringLiteral("A100"));
    // Another supplier's name typed, not chosen: the lines are Harbour's.
    window->party->cboCompany->setEditText(QString());
    type(window->party->cboCompany, QStringLiteral("Ohio Tools"));
    // The typed name is refused, focus goes to the supplier box, and neither the table nor the
    // grid changes.
    EXPECT_EQ(post(), qtext(frmPurInv::kText["CompanyInvalid"]));
    EXPECT_TRUE(focusedIn(window->party->cboCompany));
    EXPECT_EQ(count(QStringLiteral("Purchases_T")), 0);
    EXPECT_EQ(window->lines().recordCount(), 1);
}

TEST_F(frmPurInvTest, AnInvoiceTheBooksRefuseKeepsEverythingAndSaysWhy) {
    // Invoice 3 bills one of note 2's A100 under 5001, leaving four unbilled.
    ASSERT_EQ(bill({{"A100", 2, 1}}), QStringLiteral("3")) << "number 5001 of Harbour Supplies";
    start(QStringLiteral("Harbour Supplies"), QStringLiteral("5001"));
    drop(QStringLiteral("B200"), QStringLiteral("2"));
    drop(QStringLiteral("A100"), QStringLiteral("4"));
    // The repeated number brings the failure text plus the reason, and both lines and the header
    // stay.
    EXPECT_EQ(post(), clsPurInv::kFailureText +
                          QStringLiteral("\nThe supplier's invoice number 5001 is already in the books for "
                                         "this supplier."));
    EXPECT_FALSE(test::isPosted(*window));
    EXPECT_EQ(window->txtinvno->text(), QStringLiteral("5001"));
    EXPECT_EQ(window->party->cboCompany->currentText(), QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(window->lines().recordCount(), 2);

    // Billed elsewhere since the list was read.
    window->txtinvno->setText(QStringLiteral("5002"));
    ASSERT_EQ(bill({{"A100", 2, 2}}, {.invNo = QStringLiteral("5003")}), QStringLiteral("4"));
    EXPECT_EQ(post(), QStringLiteral("Line 2: the quantity to bill is more than is still unbilled of item "
                                     "A100 on goods received note 2."))
        << "the number is new: the reason alone";
    EXPECT_EQ(window->lines().position(), 1) << "the line the books named";
    EXPECT_EQ(count(QStringLiteral("Purchases_T")), 2) << "the two invoices of the data class";

    // With 2, note 2's A100 is billed in full, and account 2100 keeps 60.00 for note 1 plus one
    // B200 at 4.00.
    test::editLineCell(*window, 1, QStringLiteral("Qty_to_Bill"), QStringLiteral("2"));
    EXPECT_EQ(post(), qtext(frmPurInv::kText["Posted"]) + QStringLiteral("5"));
    EXPECT_EQ(balance(2100), QStringLiteral("-64.00")) << "note 1 and one of B200 still to bill";
}

TEST_F(frmPurInvTest, AnInvoiceDatedBeforeAReceiptItBillsIsStoppedAtThatLine) {
    // Receipt 3 takes in two P300 on 12 June under order PO-3.
    ASSERT_EQ(receive({{"P300", 2, "5", QDate(2010, 6, 12)}}, QStringLiteral("PO-3")), QStringLiteral("3"));
    start(QStringLiteral("Harbour Supplies"));
    drop(QStringLiteral("A100")); // received on 1 June
    drop(QStringLiteral("P300"));
    window->dtpOrder->setDate(QDate(2010, 6, 11));
    EXPECT_EQ(
        post(),
        QStringLiteral(
            "Line 2: goods received note 3 took item P300 in on 12/06/2010, after this invoice's date."));
    EXPECT_EQ(window->lines().position(), 1);
    EXPECT_EQ(count(QStringLiteral("Purchases_T")), 0);
    // An invoice dated the same day as the receipt is allowed.
    window->dtpOrder->setDate(QDate(2010, 6, 12));
    EXPECT_EQ(post(), qtext(frmPurInv::kText["Posted"]) + QStringLiteral("4"))
        << "billed on the day of the receipt";
}
