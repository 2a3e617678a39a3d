// The delivery order window: a customer picked, items dragged from the stock
// list, quantities, descriptions and prices typed, the order checked and posted.
#include "sales/frmDO_Entry.h"
#include "ar/clsARSetup.h"
#include "support/PartyStaging.h"
#include "support/SalesBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Every test starts from customer 1220 with no region and from receipt 1 of five A100 at 10.5 and
// two B200 at 3. The window opens only after that stock exists, so its pick grid reads those
// counts.
class frmDO_EntryTest : public test::WindowTest<test::SalesBook, frmDO_Entry> {
protected:
    void SetUp() override {
        // The base SetUp runs first. The account, the customer and the receipt follow, and open()
        // comes last, because the stock list is read when the window is built or renewed, not as
        // the books change.
        WindowTest::SetUp();
        // A customer without a region.
        addAccount(1220, QStringLiteral("Corner Debtor"));
        clsARSetup customers;
        // Send_Order reports kCustomerFailed.create when the customer cannot be created, so any
        // other result lets the test go on. The posted order later shows this customer's
        // ShipRegion as null.
        ASSERT_NE(customers.Send_Order(test::partyStaging(
                      test::with(test::localParty(1220, QStringLiteral("Corner Shop")), "Region", ""))),
                  clsARSetup::kCustomerFailed.create);
        // receive answers with the number it gave the goods received, here the first, "1".
        ASSERT_EQ(receive({{"A100", 5, "10.5"}, {"B200", 2, "3"}}), QStringLiteral("1"));
        open();
    }
    void drop(const QString& item) {
        // The item is looked for in column 1 of the pick grid, and a negative row means it is not
        // listed.
        const int row = test::pickRowOf(*window, 1, item);
        // An ASSERT inside a void helper returns only from the helper, with the item named in the
        // failure. The calling test carries on from there.
        ASSERT_GE(row, 0) << item.toStdString();
        test::dropPickRow(*window, row);
    }
    void edit(int row, const char* field, const QString& text) {
        test::editLineCell(*window, row, QString::fromLatin1(field), text);
    }
    // An order ready to post but for its lines.
    void readyOrder(const QString& customer = QStringLiteral("Corner Shop")) {
        // The employee is chosen by index because typed employee text without its comma is
        // refused, as the checks test shows.
        window->cboEmployee->setCurrentIndex(0);
        choose(window->cboShipVia, QStringLiteral("Swift Couriers"));
        choose(window->party->cboCompany, customer);
        type(window->txtPO, QStringLiteral("PO-9"));
    }
    // Looks up this window's own message by key. Messages shared by all entry windows come through
    // EntryWindow::kSharedText instead.
    QString text(const char* key) const { return frmDO_Entry::kText.textOf(QString::fromLatin1(key)); }
};

} // namespace

TEST_F(frmDO_EntryTest, LinesStartAtOneByOneAndAQuantityBeyondStockIsPutBackAndRecounted) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Delivery Order"));

    // An empty window shows "$0.00" with no space, while totals worked out after a pick read "$
    // 1.00", with a space.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$0.00"));
    // The required date starts seven days after the pinned today.
    EXPECT_EQ(window->dtpRequired->date(), pinnedToday().addDays(7));
    // The two items share one category, so the first column's cell spans both rows.
    EXPECT_EQ(window->hfgProducts->rowSpan(0, 0), 2) << "one category cell for the two items";
    readyOrder();
    drop(QStringLiteral("A100"));
    // A dropped line is one unit at a price of 1, so 1 x 1 gives $ 1.00.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 1.00"));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Qty_Bal")), QStringLiteral("5"));
    // The stock column is headed as the pick grid heads the stock; the total
    // stands at the right of its box.
    const int stock = window->lines().fieldIndex(QStringLiteral("Qty_Bal"));
    EXPECT_EQ(window->dgrOrderDetails->model()->headerData(stock, Qt::Horizontal).toString(),
              window->hfgProducts->model()->headerData(5, Qt::Horizontal).toString());
    EXPECT_EQ(window->hfgProducts->model()->headerData(5, Qt::Horizontal).toString(),
              QStringLiteral("Qty In Stock"));
    EXPECT_TRUE(window->txtSubTotal->alignment() & Qt::AlignRight);
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Description")), QStringLiteral("Anchor bolt"));
    ui.clear();
    // Dropping the same item again beeps once, shows ItemExists and adds no second line.
    drop(QStringLiteral("A100"));
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.texts(), QStringList(qtext(EntryWindow::kSharedText["ItemExists"])));
    EXPECT_EQ(window->lines().recordCount(), 1);

    // Price before quantity: 5 x 2.5 = 12.50, and five is exactly the Qty_Bal of 5, so it is
    // accepted.
    edit(0, "Sell_Price", QStringLiteral("2.5"));
    edit(0, "Qty_Order", QStringLiteral("5"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 12.50"))
        << "a quantity equal to the stock passes";
    ui.clear();
    // Six is more than the five in stock, so OverStock is shown and the quantity goes back to 1.
    // The subtotal and ExtendedPrice then read 1 x 2.5 = 2.50.
    edit(0, "Qty_Order", QStringLiteral("6"));
    EXPECT_EQ(ui.texts(), QStringList(text("OverStock")));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Qty_Order")), QStringLiteral("1"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 2.50"))
        << "the total counts the quantity put back";
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("ExtendedPrice")), QStringLiteral("2.5"));
}

TEST_F(frmDO_EntryTest, TheChecksRunInOrderAndANameThatIsNoRecordsStopsAtItsBox) {
    // post() returns the text the window showed. The header is checked company first, then
    // employee, shipper and PO, and each failure puts focus in its box.
    EXPECT_EQ(post(), text("CompanyInvalid"));
    type(window->party->cboCompany, QStringLiteral("Corner Shop"));
    // Typing a name that is in the list does not load the customer; only choosing it does.
    EXPECT_EQ(post(), text("CompanyInvalid")) << "a typed name loads nothing";
    EXPECT_TRUE(focusedIn(window->party->cboCompany));
    choose(window->party->cboCompany, QStringLiteral("Corner Shop"));
    EXPECT_EQ(post(), text("SpecifyEmployee"));
    type(window->cboEmployee, QStringLiteral("Tan Mary"));
    EXPECT_EQ(post(), text("SpecifyEmployee")) << "an employee text without its comma";
    EXPECT_TRUE(focusedIn(window->cboEmployee));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), text("SpecifyShipper"));
    // A shipper name that is not in the list fails the same check as an empty one.
    type(window->cboShipVia, QStringLiteral("Slow Boats"));
    EXPECT_EQ(post(), text("SpecifyShipper"));
    EXPECT_TRUE(focusedIn(window->cboShipVia));
    choose(window->cboShipVia, QStringLiteral("Swift Couriers"));
    EXPECT_EQ(post(), text("SpecifyPO"));
    EXPECT_TRUE(focusedIn(window->txtPO));
    type(window->txtPO, QStringLiteral("PO-9"));
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["NoLines"]));

    drop(QStringLiteral("A100"));
    // A quantity of zero already draws NegativeQuantity.
    edit(0, "Qty_Order", QStringLiteral("0"));
    EXPECT_EQ(post(), text("NegativeQuantity"));
    edit(0, "Qty_Order", QStringLiteral("2"));
    // A price of 0.99 is refused with NegativePricing, while 1 below passes.
    edit(0, "Sell_Price", QStringLiteral("0.99"));
    EXPECT_EQ(post(), text("NegativePricing"));
    edit(0, "Sell_Price", QStringLiteral("1"));
    // An emptied description stops the post at EnterDescription.
    edit(0, "Description", QString());
    EXPECT_EQ(post(), text("EnterDescription"));
    edit(0, "Description", QStringLiteral("bolts"));
    // Lines dragged in on days of two years cannot go on one order.
    drop(QStringLiteral("B200"));
    Recordset lines = window->lines();
    lines.setValueAt(0, lines.fieldIndex(QStringLiteral("Date")), Variant(QDate(2009, 12, 31)));
    EXPECT_EQ(post(), text("OneYear") + QStringLiteral("\nLine 1 falls in 2009; line 2 falls in 2010."));
    // None of these refusals wrote an order.
    EXPECT_EQ(count(QStringLiteral("Orders")), 0);
}

TEST_F(frmDO_EntryTest, APostedOrderTakesStockOutAndTheNextDocumentTakesTheNextNumber) {
    readyOrder();
    drop(QStringLiteral("A100"));
    edit(0, "Qty_Order", QStringLiteral("3"));
    edit(0, "Sell_Price", QStringLiteral("20"));
    drop(QStringLiteral("B200"));
    EXPECT_EQ(post(), text("Posted") + QStringLiteral("1"));
    EXPECT_EQ(window->txtOrderID->text(), QStringLiteral("1"));
    EXPECT_TRUE(test::isPosted(*window));
    // The Orders row holds customer 1220, no region, no freight, shipper 1, and a required date of
    // 2010-06-22. That is seven days after the 2010-06-15 the lines carry.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT customerid || '/' || COALESCE(ShipRegion, 'null') || '/' || "
                  "COALESCE(Freight, 'null') || '/' || ShipVia || '/' || RequiredDate FROM Orders")),
              QStringLiteral("1220/null/null/1/2010-06-22"));
    // One DO row is written per line, each with document 1 and order 1. B200 keeps the one unit it
    // was dropped with, and both lines carry PO-9 and the line date.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT group_concat(Doc_No_VC || '/' || Order_No || '/' || Pdt_ID_VC || '/' || "
                  "qty_nu || '/' || PO || '/' || date_dt, ' ') FROM Temp_Stock_T WHERE "
                  "doc_type = 'DO'")),
              QStringLiteral("1/1/A100/3/PO-9/2010-06-15 1/1/B200/1/PO-9/2010-06-15"));
    // Five bolts less the three shipped leaves 2, at the 10.50 cost: 21.00.
    EXPECT_EQ(onHand(QStringLiteral("A100")), QStringLiteral("2/21.00"));
    // The shipped balance is valued at cost, 3 x 10.50 + 1 x 3 = 34.50, not at the typed sell
    // price of 20.
    EXPECT_EQ(balance(kShipped), QStringLiteral("34.50")) << "three bolts at 10.50 and a bracket at 3";
    // The boxes are emptied but for the currency; the stock list follows the books.
    EXPECT_TRUE(window->party->cboCompany->currentText().isEmpty());
    EXPECT_TRUE(window->txtPO->text().isEmpty());
    // The currency type box keeps SGD after the post while the other boxes are emptied.
    EXPECT_EQ(window->party->txtCurType->text(), QStringLiteral("SGD"));
    // The pick grid's stock column, column 5, now shows 5 - 3 = 2 for A100.
    EXPECT_EQ(window->hfgProducts->cellText(test::pickRowOf(*window, 1, QStringLiteral("A100")), 5),
              QStringLiteral("2"));
    // An invoice billing one bolt of order 1 for customer 1220 takes number 2, after the order's
    // 1.
    EXPECT_EQ(invoice({{"A100", 1, 1, "20", "1", "0.07", "PO-9"}}, {.customer = 1220}), QStringLiteral("2"))
        << "the next invoice takes the next number";
}

TEST_F(frmDO_EntryTest, StockThatLeftSinceTheListWasReadIsRefusedAndTheOrderKept) {
    readyOrder();
    drop(QStringLiteral("A100"));
    edit(0, "Qty_Order", QStringLiteral("5"));
    // Another order takes three bolts while this one is typed.
    ASSERT_EQ(deliver({{"A100", 3}}), QStringLiteral("1"));
    const QString refusal = post();
    // The refusal names the line first and ends with OrderDataClass's failure text.
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Line 1")) &&
                refusal.endsWith(OrderDataClass::kFailureText))
        << refusal.toStdString();
    EXPECT_EQ(window->lines().recordCount(), 1) << "nothing typed is lost";
    EXPECT_EQ(window->party->cboCompany->currentText(), QStringLiteral("Corner Shop"));
    EXPECT_EQ(window->txtPO->text(), QStringLiteral("PO-9"));
    EXPECT_TRUE(window->cmdSend->isEnabled());
    // The single Orders row is the other delivery; the refused one wrote none.
    EXPECT_EQ(count(QStringLiteral("Orders")), 1);
    // A new order reads the stock list again.
    ASSERT_EQ(deliver({{"B200", 1}}), QStringLiteral("2"));
    // Pressing cmdNew reads the stock again, so B200 shows 2 - 1 = 1.
    window->cmdNew->click();
    EXPECT_EQ(window->hfgProducts->cellText(test::pickRowOf(*window, 1, QStringLiteral("B200")), 5),
              QStringLiteral("1"));
}
