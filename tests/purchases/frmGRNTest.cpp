// The goods received note: a supplier picked, items dragged from the stock
// list, quantities and costs typed, the note checked and posted.
#include "purchases/frmGRN.h"
#include "data/PartyRequest.h"
#include "purchases/clsAPSetup.h"
#include "support/PartyStaging.h"
#include "support/StockBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/PinnedTexts.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Fixture for the goods received note over a StockBook. SetUp adds account 2020 and registers it
// as the FOREIGN supplier Pacific Traders before opening the window, so the supplier list already
// includes it next to Harbour Supplies.
class frmGRNTest : public test::WindowTest<test::StockBook, frmGRN> {
protected:
    static constexpr int kForeign = 2020;

    void SetUp() override {
        WindowTest::SetUp();
        addAccount(kForeign, QStringLiteral("Pacific Traders"));
        clsAPSetup suppliers;
        // Send_Order returns the create failure text when it fails; ASSERT_NE stops the test there
        // instead of running it with only one supplier.
        ASSERT_NE(
            suppliers.Send_Order(test::partyStaging(
                test::with(test::foreignParty(kForeign, QStringLiteral("Pacific Traders")), "VAT_Reg", "X1"),
                true)),
            clsAPSetup::kFailed.create);
        open();
    }
    void pickSupplier(const QString& name) { choose(window->party->cboCompany, name); }
    // Looks up the pick row whose column 1 holds the item code and drops it onto the lines.
    // pickRowOf gives a negative row when the item is missing. The ASSERT then ends only this
    // helper, but it still fails the test.
    void drop(const QString& item) {
        const int row = test::pickRowOf(*window, 1, item);
        ASSERT_GE(row, 0) << item.toStdString();
        test::dropPickRow(*window, row);
    }
    void edit(int row, const char* field, const QString& text) {
        test::editLineCell(*window, row, QString::fromLatin1(field), text);
    }
    // A local note ready to post: employee, supplier, order number.
    void localNote() {
        window->cboEmployee->setCurrentIndex(0);
        pickSupplier(QStringLiteral("Harbour Supplies"));
        type(window->txtPO, QStringLiteral("PO-77"));
    }
    // Title of the last message shown, or an empty string if none was shown.
    QString lastTitle() const { return ui.messages().empty() ? QString() : ui.messages().back().title; }
};

} // namespace

TEST_F(frmGRNTest, ALocalSupplierPostsAtRateOneAndAForeignOneAsksForItsRate) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Goods Received Note"));
    EXPECT_EQ(window->cmdSend->text(), QStringLiteral("Create GRN"));
    // Before the first total is computed the design text "$0.00" shows, with no space; computed
    // totals read "$ 0.00".
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$0.00")) << "the design text until a first total";
    EXPECT_EQ(items(window->party->cboCompany), (QStringList{"Harbour Supplies", "Pacific Traders"}));
    pickSupplier(QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(window->party->cboCreditor->text(), QStringLiteral("LOCAL"));
    // A LOCAL supplier fills a rate of 1 in a locked box and the currency SGD.
    EXPECT_EQ(window->party->txtCurRate->text(), QStringLiteral("1"));
    EXPECT_FALSE(window->party->txtCurRate->isEnabled());
    EXPECT_EQ(window->party->txtCurType->text(), QStringLiteral("SGD"));
    EXPECT_EQ(window->party->txtCity->text(), QStringLiteral("Singapore"));

    pickSupplier(QStringLiteral("Pacific Traders"));
    EXPECT_EQ(window->party->cboCreditor->text(), QStringLiteral("FOREIGN"));
    // A FOREIGN supplier leaves the rate empty and editable, so the clerk has to type it.
    EXPECT_TRUE(window->party->txtCurRate->text().isEmpty());
    EXPECT_TRUE(window->party->txtCurRate->isEnabled());
}

// The checks run in this order: employee, supplier, order number, rate present, rate numeric, rate
// positive, lines, quantity, price. Each step below fixes one of them and expects the next.
TEST_F(frmGRNTest, TheChecksRunInOrderAndStopAtTheFirst) {
    EXPECT_EQ(post(), qtext(frmGRN::kText["SpecifyEmployee"])) << "every box empty";
    type(window->cboEmployee, QStringLiteral("Nobody"));
    EXPECT_EQ(post(), qtext(frmGRN::kText["SpecifyEmployee"])) << "a typed name that is no employee's";
    EXPECT_TRUE(focusedIn(window->cboEmployee));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), qtext(frmGRN::kText["CompanyInvalid"]));
    type(window->party->cboCompany, QStringLiteral("Unknown Traders"));
    EXPECT_EQ(post(), qtext(frmGRN::kText["CompanyInvalid"])) << "a typed name that is no supplier's";
    EXPECT_TRUE(focusedIn(window->party->cboCompany));

    pickSupplier(QStringLiteral("Pacific Traders"));
    EXPECT_EQ(post(), qtext(frmGRN::kText["SpecifyPO"]));
    // Ten characters at most: the eleventh key beeps and says so, a longer
    // paste is refused whole.
    ui.clear();
    // "PO-12345678" is 11 characters; typing keeps the first ten and beeps once at the eleventh.
    // The extra "9" inserted below is refused and beeps again, which makes two beeps.
    type(window->txtPO, QStringLiteral("PO-12345678"));
    QCoreApplication::processEvents();
    window->txtPO->insert(QStringLiteral("9"));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->txtPO->text(), QStringLiteral("PO-1234567"));
    EXPECT_EQ(ui.beeps(), 2);
    EXPECT_EQ(ui.lastText(), QStringLiteral("PO No. may have at most 10 characters"));
    EXPECT_EQ(post(), qtext(PartyHeader::kText["EnterRate"]));
    EXPECT_EQ(lastTitle(), QStringLiteral("Missing field"));
    type(window->party->txtCurRate, QStringLiteral("abc"));
    EXPECT_EQ(post(), qtext(PartyHeader::kText["RateNotNumber"]));
    EXPECT_EQ(lastTitle(), QStringLiteral("Invalid Input"));
    // A rate that is not a number is left selected, so the next typing replaces it.
    EXPECT_EQ(window->party->txtCurRate->selectedText(), QStringLiteral("abc"));
    // Zero is refused with the same message as a negative rate.
    for (const char* rate : {"0", "-2"}) {
        window->party->txtCurRate->setText(QString::fromLatin1(rate));
        EXPECT_EQ(post(), qtext(PartyHeader::kText["RateNotPositive"])) << rate;
    }
    window->party->txtCurRate->setText(QStringLiteral("1.29"));
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["NoLines"]));

    drop(QStringLiteral("A100"));
    // A zero quantity is refused with the negative-quantity message, and a zero price below with
    // the negative-pricing one.
    edit(0, "Qty_Order", QStringLiteral("0"));
    EXPECT_EQ(post(), qtext(frmGRN::kText["NegativeQuantity"]));
    edit(0, "Qty_Order", QStringLiteral("2"));
    edit(0, "Unit_Price_TI", QStringLiteral("0"));
    EXPECT_EQ(post(), qtext(frmGRN::kText["NegativePricing"]));
    // None of the refused posts wrote a document.
    EXPECT_EQ(count(QStringLiteral("Document_T")), 0);
}

TEST_F(frmGRNTest, LinesTotalExactlyAndADuplicateDropChangesNothing) {
    localNote();
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.00"));
    drop(QStringLiteral("A100"));
    // A dropped item gets quantity 1 and the item's description from stock. At quantity 1 the $
    // 1.00 total means a unit cost of 1.
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Qty_Order")), QStringLiteral("1"));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Description")), QStringLiteral("Anchor bolt"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 1.00"));
    edit(0, "Unit_Price_TI", QStringLiteral("10.5"));
    drop(QStringLiteral("B200"));
    edit(1, "Qty_Order", QStringLiteral("4"));
    edit(1, "Unit_Price_TI", QStringLiteral("0.5"));
    // 1 × 10.5 + 4 × 0.5 = 12.50.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 12.50"));

    ui.clear();
    // Dropping an item already on the note beeps once, shows ItemExists, and adds no line and no
    // amount.
    drop(QStringLiteral("A100"));
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.texts(), QStringList(qtext(EntryWindow::kSharedText["ItemExists"])));
    EXPECT_EQ(window->lines().recordCount(), 2);
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 12.50"));

    edit(1, "Qty_Order", QStringLiteral("x"));
    // A non-numeric quantity is refused and the cell keeps 4.
    EXPECT_EQ(test::lineCell(*window, 1, QStringLiteral("Qty_Order")), QStringLiteral("4"))
        << "a cell that is not a number is refused and keeps its value";
    EXPECT_EQ(ui.lastText(), QStringLiteral("Line 2, Qty: type a whole number"));
    // Grid column 3 is headed "Qty", the same name the cell message uses.
    EXPECT_EQ(window->dgrOrderDetails->model()->headerData(3, Qt::Horizontal).toString(),
              QStringLiteral("Qty"))
        << "the column is headed as the message names it";
}

TEST_F(frmGRNTest, APostedNoteIsNumberedAndEachLineKeepsTheDayItCameIn) {
    localNote();
    drop(QStringLiteral("A100"));
    edit(0, "Qty_Order", QStringLiteral("3"));
    edit(0, "Unit_Price_TI", QStringLiteral("2.5"));
    drop(QStringLiteral("P300"));
    // A line dragged in yesterday keeps yesterday.
    const QDate yesterday = pinnedToday().addDays(-1);
    Recordset lines = window->lines();
    lines.setValueAt(0, lines.fieldIndex(QStringLiteral("Date")), Variant(yesterday));
    // If yesterday falls in the year before, the second line is moved back too, so both lines
    // share a year and the one-year check does not refuse the note.
    if (yesterday.year() != pinnedToday().year())
        lines.setValueAt(1, lines.fieldIndex(QStringLiteral("Date")), Variant(yesterday));

    EXPECT_EQ(post(), qtext(frmGRN::kText["Posted"]) + QStringLiteral("1"));
    EXPECT_EQ(window->txtOrderID->text(), QStringLiteral("1"));
    EXPECT_TRUE(test::isPosted(*window));
    EXPECT_EQ(count(QStringLiteral("Document_T")), 1);
    // Both lines carry document and order number 1, supplier code 2010, the order number and rate
    // 1.0.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT group_concat(Doc_No_VC || '/' || Order_No || '/' || customerid || '/' || PO "
                  "|| '/' || cur_rate, ' ') FROM Temp_Stock_T")),
              QStringLiteral("1/1/2010/PO-77/1.0 1/1/2010/PO-77/1.0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT date_dt FROM Temp_Stock_T WHERE Pdt_ID_VC = 'A100'")),
              yesterday.toString(Qt::ISODate));
    // The supplier boxes are emptied and the stock list shows the goods.
    EXPECT_TRUE(window->party->cboCompany->currentText().isEmpty());
    EXPECT_TRUE(window->txtPO->text().isEmpty());
    EXPECT_TRUE(window->party->txtCurRate->text().isEmpty());
    // Column 5 of A100's row in the stock list now shows 3, the quantity just received.
    EXPECT_EQ(window->hfgProducts->cellText(test::pickRowOf(*window, 1, QStringLiteral("A100")), 5),
              QStringLiteral("3"));
    EXPECT_EQ(window->lines().recordCount(), 2) << "the posted lines stay on screen";
}

TEST_F(frmGRNTest, LinesDatedInTwoYearsAreRefusedBeforeAnythingIsWritten) {
    localNote();
    drop(QStringLiteral("A100"));
    drop(QStringLiteral("B200"));
    Recordset lines = window->lines();
    lines.setValueAt(0, lines.fieldIndex(QStringLiteral("Date")), Variant(pinnedToday().addYears(-1)));
    // The dates are hidden in the grid: the message names the lines.
    EXPECT_EQ(post(),
              qtext(frmGRN::kText["OneYear"]) + QStringLiteral("\nLine 1 falls in %1; line 2 falls in %2.")
                                                    .arg(pinnedToday().year() - 1)
                                                    .arg(pinnedToday().year()));
    // The grid selection moves to row 1.
    EXPECT_EQ(window->dgrOrderDetails->currentIndex().row(), 1);
    EXPECT_EQ(count(QStringLiteral("Document_T")), 0);
    EXPECT_EQ(window->lines().recordCount(), 2) << "nothing typed is lost";
}

TEST_F(frmGRNTest, AForeignNoteComesIntoStockAtItsRate) {
    window->cboEmployee->setCurrentIndex(0);
    pickSupplier(QStringLiteral("Pacific Traders"));
    type(window->txtPO, QStringLiteral("PO-9"));
    type(window->party->txtCurRate, QStringLiteral("1.2345"));
    drop(QStringLiteral("A100"));
    edit(0, "Qty_Order", QStringLiteral("2"));
    edit(0, "Unit_Price_TI", QStringLiteral("10"));
    EXPECT_EQ(post(), qtext(frmGRN::kText["Posted"]) + QStringLiteral("1"));
    // 20.00 at 1.2345 is 24.69 in the books' own currency.
    EXPECT_EQ(balance(1300), QStringLiteral("24.69"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cur_Type || ' ' || cur_rate FROM Temp_Stock_T")),
              QStringLiteral("USD 1.2345"));
}

TEST_F(frmGRNTest, ANoteTheBooksRefuseKeepsItsSupplierAndCanBePostedAgain) {
    localNote();
    drop(QStringLiteral("A100"));
    // The item is gone from the books by the time the note is posted.
    Recordset lines = window->lines();
    // The product is changed behind the grid, so the window's checks pass and the refusal comes
    // only when the note is written.
    lines.setValueAt(0, lines.fieldIndex(QStringLiteral("Product_No")), Variant(QStringLiteral("Z999")));
    EXPECT_EQ(post(),
              QStringLiteral("Line 1 names an item that is not in the books.\n") + clsGRN::kFailureText);
    EXPECT_FALSE(test::isPosted(*window));
    EXPECT_EQ(window->party->cboCompany->currentText(), QStringLiteral("Harbour Supplies"));
    EXPECT_EQ(window->txtPO->text(), QStringLiteral("PO-77"));
    // After the refusal the supplier's details stay on screen, so the same note can be posted
    // again without being re-entered.
    EXPECT_EQ(window->party->txtCurRate->text(), QStringLiteral("1"))
        << "a local rate box stays filled, though locked";
    EXPECT_EQ(window->party->cboCreditor->text(), QStringLiteral("LOCAL"));

    lines.setValueAt(0, lines.fieldIndex(QStringLiteral("Product_No")), Variant(QStringLiteral("A100")));
    // The refused attempt used up no number: the note that does post is still number 1.
    EXPECT_EQ(post(), qtext(frmGRN::kText["Posted"]) + QStringLiteral("1"));
    EXPECT_EQ(count(QStringLiteral("Temp_Stock_T")), 1);
}

TEST_F(frmGRNTest, ALineTooLargeToBeKeptIsRefusedByTheWindowAndShowsNoStaleTotal) {
    localNote();
    drop(QStringLiteral("A100"));
    edit(0, "Description", QStringLiteral("bulk"));
    edit(0, "Qty_Order", QStringLiteral("2000000000"));
    // 2,000,000,000 × 1 fits and is shown as a total.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 2000000000.00"));
    ui.clear();
    // 2,000,000,000 × 99,999,999 is too large for a line, so the cell edit is refused with a range
    // message.
    edit(0, "Unit_Price_TI", QStringLiteral("99999999"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Amount out of range"));
    // The total box is emptied, not left at the 2,000,000,000.00 from before the edit.
    EXPECT_TRUE(window->txtSubTotal->text().isEmpty()) << "no total rather than the one before the edit";
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["AmountTooLarge"]));
    EXPECT_EQ(count(QStringLiteral("Document_T")), 0);
    edit(0, "Qty_Order", QStringLiteral("2"));
    // 2 × 99,999,999 = 199,999,998, which fits and posts.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 199999998.00"));
    EXPECT_EQ(post(), qtext(frmGRN::kText["Posted"]) + QStringLiteral("1"));
}

TEST_F(frmGRNTest, ASupplierTypedOverAChosenOneKeepsNoneOfItsDetailsAndCannotPost) {
    localNote();
    drop(QStringLiteral("A100"));
    // The chosen name is selected, so typing replaces it instead of being added to it.
    window->party->cboCompany->lineEdit()->selectAll();
    type(window->party->cboCompany, QStringLiteral("Pacific Traders"));
    // Typing over a chosen supplier clears every detail loaded for it.
    EXPECT_TRUE(window->party->txtCity->text().isEmpty()) << "the former supplier's address is gone";
    EXPECT_TRUE(window->party->txtCurType->text().isEmpty());
    EXPECT_TRUE(window->party->cboCreditor->text().isEmpty());
    EXPECT_EQ(post(), qtext(frmGRN::kText["CompanyInvalid"]))
        << "the typed supplier's details were never read";
    EXPECT_TRUE(focusedIn(window->party->cboCompany));
    EXPECT_EQ(count(QStringLiteral("Document_T")), 0);

    // Enter takes the typed supplier as chosen: its own details come in.
    QTest::keyClick(window->party->cboCompany->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(window->party->cboCreditor->text(), QStringLiteral("FOREIGN"));
    EXPECT_EQ(window->party->txtCurType->text(), QStringLiteral("USD"));
}

TEST_F(frmGRNTest, AnEmptiedDateCellIsRefusedWithAClearMessageAndKeepsItsDate) {
    localNote();
    drop(QStringLiteral("A100"));
    edit(0, "Description", QStringLiteral("bolts"));
    // The date the drop gave the line is kept, to compare after the refused edit.
    const QString dropped = test::lineCell(*window, 0, QStringLiteral("Date"));
    ui.clear();
    edit(0, "Date", QString());
    EXPECT_EQ(
        ui.lastText(),
        QStringLiteral("Line 1, Date: a line's date cannot be left empty; type a date such as 31/12/2026"));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Date")), dropped);
    EXPECT_EQ(post(), qtext(frmGRN::kText["Posted"]) + QStringLiteral("1"));
}

TEST_F(frmGRNTest, LinesThatEachFitButTogetherCannotBeSummedShowNoTotalAndAreNotPosted) {
    localNote();
    for (const char* item : {"A100", "B200"})
        drop(QString::fromLatin1(item));
    // Each line is 2,000,000,000 × 300,000 = 600,000,000,000,000, which fits on its own; the two
    // together, 1,200,000,000,000,000, cannot be summed.
    for (int row = 0; row < 2; ++row) {
        edit(row, "Qty_Order", QStringLiteral("2000000000"));
        edit(row, "Unit_Price_TI", QStringLiteral("300000"));
    }
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("ExtendedPrice")), QStringLiteral("600000000000000"));
    EXPECT_TRUE(window->txtSubTotal->text().isEmpty()) << "no total rather than the one before the edit";
    EXPECT_EQ(ui.lastText(), qtext(EntryWindow::kSharedText["TotalTooLarge"]));
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["TotalTooLarge"]));
    EXPECT_EQ(count(QStringLiteral("Document_T")), 0);

    edit(1, "Qty_Order", QStringLiteral("1"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 600000000300000.00"));
}

TEST_F(frmGRNTest, TheTotalIsTheSumOfTheLinesAsTheBooksValueThem) {
    localNote();
    for (const char* item : {"A100", "B200", "P300"}) {
        drop(QString::fromLatin1(item));
        // Each new line is the last row, so the price goes onto the line just dropped; its
        // quantity stays 1.
        edit(window->lines().recordCount() - 1, "Unit_Price_TI", QStringLiteral("0.005"));
    }
    // Each line is worth a cent in the books: three lines, three cents.
    EXPECT_EQ(test::lineCell(*window, 2, QStringLiteral("ExtendedPrice")), QStringLiteral("0.01"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.03"));
    EXPECT_EQ(post(), qtext(frmGRN::kText["Posted"]) + QStringLiteral("1"));
    // Ledger amounts are read divided by 10000; the STOCK leg sums to the same 0.03 the window
    // showed.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT printf('%.2f', SUM(Amount_NU) / 10000.0) FROM Ledger_T WHERE Leg = 'STOCK'")),
              QStringLiteral("0.03"));
}

TEST(frmGRNTexts, TheNoteShowsTheTextsAsWritten) {
    test::expectPinnedTexts(
        frmGRN::kText,
        {
            {"Caption", "Goods Received Note"},
            {"Frame1", "Creditor Detail"},
            {"cboCompany", "Supplier :"},
            {"txtAddress", "Address"},
            {"txtCity", "City"},
            {"txtRegion", "Region"},
            {"txtCountry", "Country"},
            {"txtPostal", "Postal"},
            {"txtPhone", "Phone"},
            {"cboCreditor", "Supplier Type :"},
            {"txtCurType", "Cur Type"},
            {"txtCurRate", "Cur Rate"},
            {"txtPO", "PO No :"},
            {"cboEmployee", "Employee"},
            {"txtOrderID", "GRN Number"},
            {"txtSubTotal", " Total"},
            {"SubTotalAtDesign", "$0.00"},
            {"hfgProducts", "Available Products"},
            {"PickHint", "Below are the available items in inventory"},
            {"dgrOrderDetails", "Received Items"},
            {"cmdNew", "New GRN"},
            {"cmdSend", "Create GRN"},
            {"Posted", "Your GRN has been issued. The confirmation number is: "},
            {"EnterDescription", "Please enter description for this item"},
            {"SpecifyEmployee", "Specify Employee Name!"},
            {"CompanyInvalid", "Company Name must be valid!"},
            {"SpecifyPO", " Specify PO Number! "},
            {"NegativeQuantity", "Negative Quantity is disallowed"},
            {"NegativePricing", "Negative Pricing is disallowed"},
            {"OneYear",
             "All lines of a note must fall in one year: post each year's lines on a note of their own"},
        });
}

// A supplier or an employee added elsewhere while the note is open is in the
// lists once the clerk comes back to it; what was chosen or typed stays.
TEST_F(frmGRNTest, ListsAreReadAgainWhenTheWindowIsActivatedAfterTheBooksChanged) {
    pickSupplier(QStringLiteral("Harbour Supplies"));
    // An employee name that matches no employee is typed, to check that reloading the lists keeps
    // it.
    window->cboEmployee->setEditText(QStringLiteral("Tan"));
    addAccount(2030, QStringLiteral("Bay Traders"));
    addLocalSupplier(2030, QStringLiteral("Bay Traders"));
    addEmployee(QStringLiteral("Wong"), QStringLiteral("Li"));
    QEvent activated(QEvent::WindowActivate);
    // Activation is delivered at once, so the supplier and employee lists are read again before
    // the checks.
    QCoreApplication::sendEvent(window.get(), &activated);
    EXPECT_TRUE(items(window->party->cboCompany).contains(QStringLiteral("Bay Traders")));
    // The new employee is listed as its two names joined by a comma, in the order passed to
    // addEmployee.
    EXPECT_TRUE(items(window->cboEmployee).contains(QStringLiteral("Wong, Li")));
    EXPECT_EQ(window->cboEmployee->currentText(), QStringLiteral("Tan"));
    // The chosen supplier's loaded details are not cleared by the reload.
    EXPECT_EQ(window->party->txtCity->text(), QStringLiteral("Singapore"));
    EXPECT_TRUE(window->party->isLoaded()) << "the supplier chosen stays chosen";
}
