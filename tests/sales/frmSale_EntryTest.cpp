// The sales invoice window: a customer picked, delivered lines dragged in,
// quantities and descriptions typed, the invoice checked against the credit
// limit and created.
#include "sales/frmSale_Entry.h"
#include "ar/clsARSetup.h"
#include "support/PartyStaging.h"
#include "support/SalesBook.h"
#include "support/VatStaging.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"
#include "vat/clsVATSetup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Every test starts with Credit Ltd (1230) at a credit limit of 1000, VAT code 4 at 17.5 %, goods
// received for A100, B200 and P300, and delivery 1 of eight A100 to Acme.
class frmSale_EntryTest : public test::WindowTest<test::SalesBook, frmSale_Entry> {
protected:
    static constexpr int kCredit = 1230;

    void SetUp() override {
        WindowTest::SetUp();
        addAccount(kCredit, QStringLiteral("Credit Debtor"));
        clsARSetup customers;
        ASSERT_NE(customers.Send_Order(test::partyStaging(test::with(
                      test::localParty(kCredit, QStringLiteral("Credit Ltd")), "Credit_Limit", "1000"))),
                  clsARSetup::kCustomerFailed.create);
        clsVATSetup codes;
        // As with the customer, any result other than kFailed.create means the VAT code was set
        // up.
        ASSERT_NE(
            codes.Send_Order(test::vatStaging(test::vatCode(4, QStringLiteral("Old Standard"), "17.5"))),
            clsVATSetup::kFailed.create);
        ASSERT_EQ(receive({{"A100", 10, "10.5"}, {"B200", 5, "3"}, {"P300", 10, "50"}}), QStringLiteral("1"));
        // Order 1: eight anchor bolts for Acme at 10, VAT 7 %.
        ASSERT_EQ(deliver({{"A100", 8}}), QStringLiteral("1"));
        open();
    }
    // Choosing from the list loads the customer's record; typing the name loads nothing.
    void pick(const QString& customer) { choose(window->party->cboCompany, customer); }
    void drop(const QString& item) {
        // Column 0 of the pick grid holds the item here, unlike column 1 in the delivery order
        // window.
        const int row = test::pickRowOf(*window, 0, item);
        ASSERT_GE(row, 0) << item.toStdString();
        test::dropPickRow(*window, row);
    }
    void edit(int row, const char* field, const QString& text) {
        test::editLineCell(*window, row, QString::fromLatin1(field), text);
    }
    void employeeAndShipper() {
        window->cboEmployee->setCurrentIndex(0);
        choose(window->cboShipVia, QStringLiteral("Swift Couriers"));
    }
    // The order of the boxes matters: txtSubTotal holds the gross and txtNett the net, so one bolt
    // reads "$ 10.70|$ 0.70|$ 10.00".
    QString totals() const {
        return window->txtSubTotal->text() + QLatin1Char('|') + window->txtVAT->text() + QLatin1Char('|') +
               window->txtNett->text();
    }
    QString text(const char* key) const { return frmSale_Entry::kText.textOf(QString::fromLatin1(key)); }
    QString billing(const char* key) const {
        return QuantityLines::kBillingText.textOf(QString::fromLatin1(key));
    }
};

} // namespace

TEST_F(frmSale_EntryTest, ADroppedLineBillsOneAndAQuantityBeyondWhatIsUnbilledIsPutBack) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sales Invoice"));
    EXPECT_EQ(totals(), QStringLiteral("$0.00|$0.00|$0.00"));
    EXPECT_EQ(window->dtpRequired->date(), pinnedToday().addDays(7));
    // Invoice 2 bills four of the eight delivered bolts, leaving four unbilled.
    ASSERT_EQ(invoice({{"A100", 1, 4}}), QStringLiteral("2")) << "four of the eight billed before";
    pick(QStringLiteral("Acme Trading"));
    // Acme's balance is invoice 2: 4 x 10 + 7 % = 42.8. A local customer shows a rate of 1 and
    // cannot edit it.
    EXPECT_EQ(window->party->txtbalance->text(), QStringLiteral("42.8"));
    EXPECT_EQ(window->party->txtCreditLimit->text(), QStringLiteral("5000"));
    EXPECT_EQ(window->party->txtCurRate->text(), QStringLiteral("1"));
    EXPECT_FALSE(window->party->txtCurRate->isEnabled());
    EXPECT_EQ(totals(), QStringLiteral("$ 0.00|$ 0.00|$ 0.00"));
    drop(QStringLiteral("A100"));
    // qty_billed shows the four already billed on this delivered line.
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("qty_billed")), QStringLiteral("4"));
    // A dropped line bills one bolt: 10.00 net, 0.70 VAT, 10.70 gross.
    EXPECT_EQ(totals(), QStringLiteral("$ 10.70|$ 0.70|$ 10.00"));
    ui.clear();
    drop(QStringLiteral("A100"));
    // A second drop of a line with the same order, item and PO is refused.
    EXPECT_EQ(ui.texts(), QStringList(qtext(EntryWindow::kSharedText["ItemExists"])))
        << "same order, item, PO";
    EXPECT_EQ(window->lines().recordCount(), 1);

    ui.clear();
    // Five is more than the four left unbilled, so ExceedsUnbilled is shown and the quantity is
    // put back to 1.
    edit(0, "qty_to_bill", QStringLiteral("5"));
    EXPECT_EQ(ui.texts(), QStringList(billing("ExceedsUnbilled")));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("qty_to_bill")), QStringLiteral("1"));
    EXPECT_EQ(totals(), QStringLiteral("$ 10.70|$ 0.70|$ 10.00")) << "the totals count the quantity put back";
    // Four bolts: 40.00 net + 2.80 VAT = 42.80.
    edit(0, "qty_to_bill", QStringLiteral("4"));
    EXPECT_EQ(totals(), QStringLiteral("$ 42.80|$ 2.80|$ 40.00"));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Gross")), QStringLiteral("42.8"));
}

TEST_F(frmSale_EntryTest, TheChecksRunInOrderWithTheirTitlesAndFocus) {
    // Delivery 2 sends two B200 at 10 to the foreign customer under PO B-1.
    ASSERT_EQ(deliver({{"B200", 2, "10"}}, QStringLiteral("B-1"), kForeign), QStringLiteral("2"));
    EXPECT_EQ(post(), text("CompanyInvalid"));
    type(window->party->cboCompany, QStringLiteral("Boston Imports"));
    EXPECT_EQ(post(), text("CompanyInvalid")) << "a typed name loads nothing";
    EXPECT_TRUE(focusedIn(window->party->cboCompany));
    pick(QStringLiteral("Boston Imports"));
    // Picking the foreign customer shows FOREIGN, and a rate must then be typed before the lines
    // are checked.
    EXPECT_EQ(window->party->cboCreditor->text(), QStringLiteral("FOREIGN"));
    EXPECT_EQ(post(), text("SpecifyEmployee"));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), text("SpecifyShipper"));
    choose(window->cboShipVia, QStringLiteral("Swift Couriers"));
    EXPECT_EQ(post(), qtext(PartyHeader::kText["EnterRate"]));
    // Each rate message carries its own title: a missing rate is "Missing field" and a bad rate is
    // "Invalid Input".
    EXPECT_EQ(ui.messages().back().title, QStringLiteral("Missing field"));
    type(window->party->txtCurRate, QStringLiteral("abc"));
    EXPECT_EQ(post(), qtext(PartyHeader::kText["RateNotNumber"]));
    EXPECT_EQ(ui.messages().back().title, QStringLiteral("Invalid Input"));
    // The text that is not a number is left selected so it can be typed over.
    EXPECT_EQ(window->party->txtCurRate->selectedText(), QStringLiteral("abc"));
    window->party->txtCurRate->setText(QStringLiteral("0"));
    EXPECT_EQ(post(), qtext(PartyHeader::kText["RateNotPositive"]));
    // A rate above zero is accepted with four decimals.
    window->party->txtCurRate->setText(QStringLiteral("1.2346"));
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["NoLines"]));

    drop(QStringLiteral("B200"));
    // A zero quantity draws SpecifyQty; the description is checked after the quantity.
    edit(0, "qty_to_bill", QStringLiteral("0"));
    EXPECT_EQ(post(), billing("SpecifyQty"));
    edit(0, "qty_to_bill", QStringLiteral("2"));
    EXPECT_EQ(post(), billing("EnterDescription")) << "a new line has no description";
    edit(0, "Description", QStringLiteral("brackets"));
    // The invoice takes number 3, after invoice 2 of the first test's kind and the deliveries.
    EXPECT_EQ(post(), text("Posted") + QStringLiteral("3"));
    // The rate as typed; the lines carry the required date.
    EXPECT_EQ(scalar(QStringLiteral("SELECT cur_rate || '/' || date_dt || '/' || Credit_Limit FROM Sales_T")),
              QStringLiteral("1.2346/2010-06-22/9000"));
    // Two brackets at 10 are 20.00 plus 1.40 VAT, or 21.40 dollars; at 1.2346 that is 26.42 in the
    // books.
    EXPECT_EQ(balance(kForeign), QStringLiteral("26.42")) << "20.00 and 1.40 dollars, each at 1.2346";
}

TEST_F(frmSale_EntryTest, TheCreditLimitCountsTheBalanceAtThePickAndTheLinesAsPosted) {
    // 400.00 owed on four pump seals; six more and a bracket at a cent delivered.
    setItemVatCode(QStringLiteral("P300"), 2);
    // Code 2 is given a rate of 0 on these lines, so the sums below carry no VAT.
    setItemVatCode(QStringLiteral("B200"), 2);
    ASSERT_EQ(deliver({{"P300", 10, "100", QDate(2010, 6, 5), "2", "0"},
                       {"B200", 1, "0.01", QDate(2010, 6, 5), "2", "0"}},
                      QStringLiteral("C-1"), kCredit),
              QStringLiteral("2"));
    // Invoice 3 bills four of the ten seals at 100, so Credit Ltd owes 400.00.
    ASSERT_EQ(invoice({{"P300", 2, 4, "100", "2", "0", "C-1"}}, {.customer = kCredit}), QStringLiteral("3"));
    employeeAndShipper();
    pick(QStringLiteral("Credit Ltd"));
    EXPECT_EQ(window->party->txtbalance->text(), QStringLiteral("400"));
    drop(QStringLiteral("P300"));
    edit(0, "qty_to_bill", QStringLiteral("6"));
    drop(QStringLiteral("B200"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 600.01"));
    // The limit is 1000, less the 400 owed and 600.01 new, so it falls below 0 and the post is
    // refused.
    EXPECT_EQ(post(), text("OverCredit"));
    // What the clerk types into the balance and total boxes plays no part.
    window->party->txtbalance->setText(QStringLiteral("0"));
    // The credit check recomputes from the balance read at the pick and from the lines, not from
    // these boxes.
    window->txtSubTotal->setText(QStringLiteral("$ 1.00"));
    EXPECT_EQ(post(), text("OverCredit"));

    // cmdNew empties the lines but keeps the customer, employee and shipper, since the post below
    // passes with just one new line.
    window->cmdNew->click();
    drop(QStringLiteral("P300"));
    edit(0, "qty_to_bill", QStringLiteral("6"));
    edit(0, "Description", QStringLiteral("seals"));
    // Six seals alone are 600.00, and 1000 - 400 - 600.00 = 0 is allowed.
    EXPECT_EQ(post(), text("Posted") + QStringLiteral("4")) << "1000 - 400 - 600.00 is not below 0";
}

TEST_F(frmSale_EntryTest, ACreatedInvoicePostsItsVatAndCostAndLeavesTheBalanceOnScreen) {
    // A100 takes code 4 at 17.5 %, and delivery 2 carries one bolt at that rate under PO-8.
    setItemVatCode(QStringLiteral("A100"), 4);
    ASSERT_EQ(deliver({{"A100", 1, "10", QDate(2010, 6, 5), "4", "0.175"}}, QStringLiteral("PO-8")),
              QStringLiteral("2"));
    employeeAndShipper();
    pick(QStringLiteral("Acme Trading"));
    // The order of eight is the first row; the one at 17.5 % the second.
    test::dropPickRow(*window, 1);
    edit(0, "Description", QStringLiteral("one bolt"));
    // One bolt: 10.00 net + 1.75 VAT = 11.75 gross.
    EXPECT_EQ(totals(), QStringLiteral("$ 11.75|$ 1.75|$ 10.00"));
    EXPECT_EQ(post(), text("Posted") + QStringLiteral("3"));
    EXPECT_TRUE(test::isPosted(*window));
    // Sales_T keeps the line's 17.5 rate, delivery order 2 and PO-8.
    EXPECT_EQ(scalar(QStringLiteral("SELECT vat_rate || '/' || do_no || '/' || PO FROM Sales_T")),
              QStringLiteral("17.5/2/PO-8"));
    EXPECT_EQ(balance(kCustomer), QStringLiteral("11.75"));
    EXPECT_EQ(balance(kSales), QStringLiteral("-10.00"));
    EXPECT_EQ(balance(kVat), QStringLiteral("-1.75"));
    // Cost of sales takes the bolt at its received cost of 10.50, not its 10.00 price.
    EXPECT_EQ(balance(kCostOfSales), QStringLiteral("10.50")) << "the bolt's cost, relieved";
    // The eight bolts of order 1, at 10.50 each, stay in shipped goods: 84.00.
    EXPECT_EQ(balance(kShipped), QStringLiteral("84.00")) << "the eight of order 1 wait to be billed";
    // The number and the customer are emptied; the balance and the type stay.
    EXPECT_TRUE(window->txtOrderID->text().isEmpty());
    EXPECT_TRUE(window->party->cboCompany->currentText().isEmpty());
    EXPECT_TRUE(window->party->txtCurRate->text().isEmpty());
    // After the post the balance box reads 0 and the type stays LOCAL until a customer is picked
    // again.
    EXPECT_EQ(window->party->txtbalance->text(), QStringLiteral("0"));
    EXPECT_EQ(window->party->cboCreditor->text(), QStringLiteral("LOCAL"));
    pick(QStringLiteral("Acme Trading"));
    // Picking Acme again reads its new balance, the 11.75 just invoiced.
    EXPECT_EQ(window->party->txtbalance->text(), QStringLiteral("11.75")) << "the customer owes the invoice";
    EXPECT_TRUE(window->cmdSend->isEnabled());

    // Command1 is the exit button; the ui stub counts one program ending.
    window->Command1->click();
    EXPECT_EQ(ui.endings(), 1) << "EXIT ends the program";
}

TEST_F(frmSale_EntryTest, AnInvoiceTheBooksRefuseKeepsEverythingAndSelectsTheLine) {
    // Order 2 delivers two B200 at 10.
    ASSERT_EQ(deliver({{"B200", 2, "10"}}), QStringLiteral("2"));
    employeeAndShipper();
    pick(QStringLiteral("Acme Trading"));
    drop(QStringLiteral("A100"));
    drop(QStringLiteral("B200"));
    edit(0, "Description", QStringLiteral("bolt"));
    edit(1, "Description", QStringLiteral("washer"));
    edit(1, "qty_to_bill", QStringLiteral("2"));
    // Billed elsewhere since the list was read.
    ASSERT_EQ(invoice({{"B200", 2, 1}}), QStringLiteral("3"));
    EXPECT_EQ(post(), QStringLiteral("Line 2 (item B200 of delivery order 2) bills more than is delivered "
                                     "and not yet billed; read the delivered lines again.\n") +
                          clsSale_Entry::kFailureText);
    EXPECT_FALSE(test::isPosted(*window));
    EXPECT_EQ(window->party->cboCompany->currentText(), QStringLiteral("Acme Trading"));
    EXPECT_EQ(window->lines().recordCount(), 2);
    EXPECT_EQ(window->lines().position(), 1) << "the line the books named";
    // The only Sales_T row is invoice 3; the refused invoice wrote nothing.
    EXPECT_EQ(count(QStringLiteral("Sales_T")), 1) << "the data class's invoice alone";
}

TEST_F(frmSale_EntryTest, AnInvoiceDatedBeforeADeliveryItBillsIsStoppedAtThatLine) {
    // Order 2 is delivered on 12 June, while order 1 left on 5 June.
    ASSERT_EQ(deliver({{"B200", 2, "10", QDate(2010, 6, 12)}}), QStringLiteral("2"));
    employeeAndShipper();
    pick(QStringLiteral("Acme Trading"));
    drop(QStringLiteral("A100")); // delivered on 5 June
    drop(QStringLiteral("B200"));
    edit(0, "Description", QStringLiteral("bolt"));
    edit(1, "Description", QStringLiteral("bracket"));
    window->dtpOrder->setDate(QDate(2010, 6, 11));
    EXPECT_EQ(post(),
              QStringLiteral("Line 2: delivery order 2 left on 12/06/2010, after this invoice's date."));
    EXPECT_EQ(window->lines().position(), 1);
    EXPECT_EQ(count(QStringLiteral("Sales_T")), 0);
    window->dtpOrder->setDate(QDate(2010, 6, 12));
    // An invoice dated the same day as the delivery is allowed.
    EXPECT_EQ(post(), text("Posted") + QStringLiteral("3")) << "billed on the day the goods left";
}
