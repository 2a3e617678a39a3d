// The sales journal entry window: a customer picked, accounts dragged from
// the chart, each line's description, quantity and price typed, the entry
// checked against the customer's credit and posted.
#include "sales/frmSale_Entry_Adj.h"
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

// Every test starts with Credit Ltd (1230) at a credit limit of 1000. No stock is received,
// because the lines come from accounts of the chart.
class frmSale_Entry_AdjTest : public test::WindowTest<test::SalesBook, frmSale_Entry_Adj> {
protected:
    static constexpr int kCredit = 1230;
    // Account 4100 is the chart row dropped for ordinary lines.
    static constexpr int kOtherIncome = 4100;

    void SetUp() override {
        WindowTest::SetUp();
        addAccount(kCredit, QStringLiteral("Credit Debtor"));
        clsARSetup customers;
        ASSERT_NE(customers.Send_Order(test::partyStaging(test::with(
                      test::localParty(kCredit, QStringLiteral("Credit Ltd")), "Credit_Limit", "1000"))),
                  clsARSetup::kCustomerFailed.create);
        open();
    }
    void pick(const QString& customer) { choose(window->party->cboCompany, customer); }
    // A line on an account of the chart, with its description, quantity and price.
    void line(int glId, const QString& price, const QString& qty = QStringLiteral("1")) {
        // The account is found by its number in column 0 of the chart grid.
        const int row = test::pickRowOf(*window, 0, QString::number(glId));
        ASSERT_GE(row, 0) << glId;
        test::dropPickRow(*window, row);
        // Each drop appends a line, so the last line is the new one. Its quantity is typed before
        // its price.
        const int at = window->lines().recordCount() - 1;
        edit(at, "Description", QStringLiteral("adjusted"));
        edit(at, "Qty_to_Bill", qty);
        edit(at, "Unit_Price", price);
    }
    void edit(int row, const char* field, const QString& text) {
        test::editLineCell(*window, row, QString::fromLatin1(field), text);
    }
    QString text(const char* key) const {
        const QString own = frmSale_Entry_Adj::kText.textOf(QString::fromLatin1(key));
        // A key the window has no own text for falls back to the journal texts shared with
        // PartyJournalWindow.
        return own.isEmpty() ? PartyJournalWindow::kJournalText.textOf(QString::fromLatin1(key)) : own;
    }
};

} // namespace

TEST_F(frmSale_Entry_AdjTest, TheChecksRunInOrderAndTheLinesAreWarnedOfAsTheyChange) {
    EXPECT_EQ(post(), text("CompanyInvalid"));
    window->txtinvno->setText(QStringLiteral("55"));
    pick(QStringLiteral("Boston Imports"));
    // Picking a customer clears the invoice number typed before it.
    EXPECT_EQ(window->txtinvno->text(), QString()) << "the pick starts the entry afresh";
    EXPECT_EQ(post(), text("InvNoNotNumber"));
    EXPECT_TRUE(focusedIn(window->txtinvno));
    // A word, a decimal and 2147483648, one above the largest 32-bit signed int, are each refused
    // as an invoice number.
    for (const char* number : {"abc", "12.5", "2147483648"}) {
        window->txtinvno->setText(QString::fromLatin1(number));
        EXPECT_EQ(post(), text("InvNoNotNumber")) << number;
    }
    window->txtinvno->setText(QStringLiteral("8001"));
    // The picked customer needs a rate, which is checked after the invoice number and before the
    // employee.
    EXPECT_EQ(post(), qtext(PartyHeader::kText["EnterRate"]));
    EXPECT_EQ(ui.messages().back().title, QStringLiteral("Missing field"));
    window->party->txtCurRate->setText(QStringLiteral("abc"));
    EXPECT_EQ(post(), qtext(PartyHeader::kText["RateNotNumber"]));
    EXPECT_EQ(ui.messages().back().title, QStringLiteral("Invalid Input"));
    window->party->txtCurRate->setText(QStringLiteral("0"));
    EXPECT_EQ(post(), qtext(PartyHeader::kText["RateNotPositive"]));
    window->party->txtCurRate->setText(QStringLiteral("1.5"));
    EXPECT_EQ(post(), text("SpecifyEmployee"));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["NoLines"]));

    // An account may be dropped twice; a fresh line is one of 1 at 1, without a description.
    for (int i = 0; i < 2; ++i)
        test::dropPickRow(*window, test::pickRowOf(*window, 0, QStringLiteral("4100")));
    // Unlike item windows, the same account can be dropped twice. Each fresh line is one unit at
    // 1, so its ExtendedPrice is 1.
    EXPECT_EQ(window->lines().recordCount(), 2);
    EXPECT_EQ(test::lineCell(*window, 1, QStringLiteral("ExtendedPrice")), QStringLiteral("1"));
    EXPECT_EQ(post(), text("EnterDescription"));
    edit(0, "Description", QStringLiteral("fees"));
    edit(1, "Description", QStringLiteral("charges"));
    ui.clear();
    // A zero quantity is warned of as soon as it is typed, and the post refuses it again with
    // MinimumQty.
    edit(0, "Qty_to_Bill", QStringLiteral("0"));
    EXPECT_EQ(ui.texts(), QStringList(text("MinimumQtyWarning")));
    EXPECT_EQ(post(), text("MinimumQty"));
    edit(0, "Qty_to_Bill", QStringLiteral("2"));
    edit(0, "Unit_Price", QStringLiteral("10.50"));
    edit(1, "Unit_Price", QStringLiteral("3"));
    // 2 x 10.50 + 1 x 3 = 24.00, shown with the customer's USD code instead of $.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("USD 24.00"));
    ui.clear();
    // A negative price is warned of at the edit and refused again at the post.
    edit(1, "Unit_Price", QStringLiteral("-5"));
    EXPECT_EQ(ui.texts(), QStringList(text("NegativePrice")));
    EXPECT_EQ(post(), text("NegativePrice"));
    // A price of 0.005 passes the sign check but not the whole-cents check.
    edit(1, "Unit_Price", QStringLiteral("0.005"));
    EXPECT_EQ(post(), text("WholeCents")) << "the books keep whole cents";
    // No Sales_Adj_T row was written by any of these refusals.
    EXPECT_EQ(count(QStringLiteral("Sales_Adj_T")), 0);
}

TEST_F(frmSale_Entry_AdjTest, TheCreditCountsTheBalanceAtThePickAndAPostAddsToTheItemOfItsNumber) {
    // A journal entry of 900 to Credit Ltd leaves 900 owed.
    ASSERT_EQ(journalEntry({{kOtherIncome, "900"}}, {}, kCredit), QStringLiteral("1"));
    pick(QStringLiteral("Credit Ltd"));
    EXPECT_EQ(window->party->txtbalance->text(), QStringLiteral("900"));
    window->txtinvno->setText(QStringLiteral("7001"));
    window->cboEmployee->setCurrentIndex(0);
    line(kOtherIncome, QStringLiteral("100.01"));
    // 1000 - 900 - 100.01 falls below 0, so the post is refused.
    EXPECT_EQ(post(), text("OverCredit"));
    window->party->txtbalance->setText(QStringLiteral("0"));
    EXPECT_EQ(post(), text("OverCredit")) << "the balance typed plays no part";
    edit(0, "Unit_Price", QStringLiteral("100"));
    QString shown;
    // The hook runs when a message is shown, catching the invoice number box while the
    // confirmation is open.
    ui.onMessage([&](const auto&) { shown = window->txtinvno->text(); });
    EXPECT_EQ(post(), text("Posted") + QStringLiteral("2")) << "1000 - 900 - 100.00 is not below 0";
    EXPECT_EQ(shown, QStringLiteral("2")) << "the number shows while the confirmation is open";
    EXPECT_TRUE(test::isPosted(*window));
    // After the post the number, customer, credit limit and rate boxes are empty. The subtotal and
    // the one line stay on show.
    EXPECT_EQ((QStringList{window->txtinvno->text(), window->party->cboCompany->currentText(),
                           window->party->txtCreditLimit->text(), window->party->txtCurRate->text()}),
              QStringList(4, QString()));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 100.00"));
    EXPECT_EQ(window->lines().recordCount(), 1);
    // Open divided by 10000 reads 1000 for this customer: the earlier 900 and this 100.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Open / 10000 FROM v_AR_Item WHERE customerid = %1").arg(kCredit)),
              QStringLiteral("1000"))
        << "the entry numbered 7001 adds to its item";
}

TEST_F(frmSale_Entry_AdjTest, AnEntryTheBooksRefuseKeepsEverythingAndSelectsTheLine) {
    pick(QStringLiteral("Acme Trading"));
    window->txtinvno->setText(QStringLiteral("7001"));
    window->cboEmployee->setCurrentIndex(0);
    line(kOtherIncome, QStringLiteral("5"));
    line(1300, QStringLiteral("5"));
    EXPECT_EQ(post(), QStringLiteral("Line 2: account 1300 belongs to a customer, supplier, bank, VAT code "
                                     "or product; post to it through that record's own documents.\n") +
                          clsSale_Entry_Adj::kFailureText);
    EXPECT_EQ(count(QStringLiteral("Sales_Adj_T")), 0);
    EXPECT_EQ(window->lines().recordCount(), 2);
    EXPECT_EQ(window->dgrOrderDetails->currentIndex().row(), 1);
    EXPECT_EQ((QStringList{window->txtinvno->text(), window->party->cboCompany->currentText(),
                           window->party->txtCurRate->text()}),
              (QStringList{"7001", "Acme Trading", "1"}));
}
