// The sales credit note: a customer picked, its billed lines dragged in,
// quantities and descriptions typed, each line dated at its drop, the note
// posted or refused.
#include "sales/frmSale_CN.h"
#include "support/SettlementBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Item A100 carries VAT code 4 at 5 %. Invoice 2 bills five A100 at 10 plus 5 % (52.50) and two
// B200 of delivery 1 at 10 plus 7 % (21.40), dated 20 June 2010 as a refusal message below shows.
class frmSale_CNTest : public test::WindowTest<test::SalesBook, frmSale_CN> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        addVatCode(4, QStringLiteral("Reduced Rated"), QStringLiteral("5"));
        setItemVatCode(QStringLiteral("A100"), 4);
        ASSERT_EQ(receive({{"A100", 10, "10.5"}, {"B200", 5, "3"}}), QStringLiteral("1"));
        // Invoice 2 bills five bolts at 10.00 with 5 % VAT and two brackets at 7 %.
        ASSERT_EQ(deliver({{"A100", 8, "10", QDate(2010, 6, 5), "4", "0.05"}, {"B200", 2}}),
                  QStringLiteral("1"));
        ASSERT_EQ(invoice({{"A100", 1, 5, "10", "4", "0.05"}, {"B200", 1, 2}}), QStringLiteral("2"));
        open();
    }
    // Picks the first employee and the customer, and dates the note 25 June 2010, after the
    // invoice's 20 June.
    void start() {
        window->cboEmployee->setCurrentIndex(0);
        choose(window->party->cboCompany, QStringLiteral("Acme Trading"));
        window->dtpCNDate->setDate(QDate(2010, 6, 25));
    }
    // Each drop appends one line, so recordCount() - 1 is the line just added. Passing described
    // as false leaves its description empty, and an empty qty keeps the quantity the drop gave.
    void drop(const QString& item, const QString& qty = {}, bool described = true) {
        test::dropPickRow(*window, test::pickRowOf(*window, 0, item));
        const int line = window->lines().recordCount() - 1;
        if (described)
            test::editLineCell(*window, line, QStringLiteral("Description"),
                               QStringLiteral("credit ") + item);
        if (!qty.isEmpty())
            test::editLineCell(*window, line, QStringLiteral("Qty_to_cn"), qty);
    }
};

} // namespace

TEST_F(frmSale_CNTest, ALineIsCreditedAtItsInvoicePriceAndVatAndTheNoteIsNumbered) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sales Credit Note"));
    EXPECT_EQ(shownTotals(), (QStringList{"$0.00", "$0.00", "$0.00"}));
    start();
    // The two billed lines of invoice 2 are offered to credit.
    EXPECT_EQ(window->hfgProducts->rows(), 2);
    drop(QStringLiteral("A100"), QStringLiteral("3"));
    // "Nett :" the nett, "VAT :" the VAT, "Gross :" both.
    EXPECT_EQ(shownTotals(), (QStringList{"$ 30.00", "$ 1.50", "$ 31.50"}));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Gross")), QStringLiteral("31.5"));
    const QAbstractItemModel* grid = window->dgrOrderDetails->model();
    // Of the 16 line columns only columns 2 and 6 accept edits; every other column is read-only.
    for (int column = 0; column < 16; ++column)
        EXPECT_EQ(bool(grid->flags(grid->index(0, column)) & Qt::ItemIsEditable), column == 2 || column == 6)
            << column;
    ui.clear();
    // Row 0 is A100 again, so the drop beeps and shows "Item already exists!".
    test::dropPickRow(*window, 0);
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.lastText(), QStringLiteral("Item already exists!"));

    // The posted note is numbered 2. The number box and the customer are then emptied, but the
    // lines stay.
    EXPECT_EQ(post(), qtext(frmSale_CN::kText["Posted"]) + QStringLiteral("2"));
    EXPECT_TRUE(test::isPosted(*window));
    EXPECT_TRUE(window->txtOrderID->text().isEmpty());
    EXPECT_TRUE(window->party->cboCompany->currentText().isEmpty());
    EXPECT_EQ(window->lines().recordCount(), 1) << "the lines stay on show";
    // The credit is written as a negative quantity, -3, with the invoice's 5.0 VAT rate, doc type
    // CN and posting 2.
    EXPECT_EQ(scalar(QStringLiteral("SELECT qty_to_bill || '/' || vat_rate || '/' || doc_type || '/' || "
                                    "sm_posting_id FROM Sales_T WHERE doc_type = 'CN'")),
              QStringLiteral("-3/5.0/CN/2"));
    // Billed 52.50 + 21.40 = 73.90, less the 31.50 credited, leaves 42.40.
    EXPECT_EQ(balance(kCustomer), QStringLiteral("42.40")) << "52.50 + 21.40 billed, 31.50 credited";
}

TEST_F(frmSale_CNTest, AQuantityBeyondWhatIsLeftOrNotAboveZeroIsPutBackToOne) {
    // A first note credits two of the five bolts, so three are left to credit.
    ASSERT_EQ(creditNote({{"A100", 2, 1, 2}}), QStringLiteral("2"));
    start();
    drop(QStringLiteral("A100"));
    ui.clear();
    // Four is more than the three left, so ExceedsLimit is shown and the quantity is put back to
    // 1. The totals then read 10.00, 0.50 and 10.50.
    test::editLineCell(*window, 0, QStringLiteral("Qty_to_cn"), QStringLiteral("4"));
    EXPECT_EQ(ui.lastText(), qtext(CreditLines::kText["ExceedsLimit"]));
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Qty_to_cn")), QStringLiteral("1"));
    EXPECT_EQ(shownTotals(), (QStringList{"$ 10.00", "$ 0.50", "$ 10.50"})) << "the put-back quantity counts";
    for (const char* qty : {"0", "-2"}) {
        // Zero and negative quantities both draw NotPositive and are put back to 1 the same way.
        test::editLineCell(*window, 0, QStringLiteral("Qty_to_cn"), QString::fromLatin1(qty));
        EXPECT_EQ(ui.lastText(), qtext(CreditLines::kText["NotPositive"])) << qty;
        EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Qty_to_cn")), QStringLiteral("1")) << qty;
    }
    ui.clear();
    // Three, exactly what is left, raises no message, and the note posts as number 3.
    test::editLineCell(*window, 0, QStringLiteral("Qty_to_cn"), QStringLiteral("3"));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(post(), qtext(frmSale_CN::kText["Posted"]) + QStringLiteral("3"));
}

TEST_F(frmSale_CNTest, TheChecksRunInOrderLineByLine) {
    // The checks run company, then employee, then whether there are lines, then each line's
    // description.
    EXPECT_EQ(post(), qtext(frmSale_CN::kText["CompanyInvalid"]));
    choose(window->party->cboCompany, QStringLiteral("Acme Trading"));
    EXPECT_EQ(post(), qtext(frmSale_CN::kText["SpecifyEmployee"]));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["NoLines"]));
    drop(QStringLiteral("A100"));
    drop(QStringLiteral("B200"), {}, false);
    EXPECT_EQ(post(), qtext(frmSale_CN::kText["SpecifyDescription"]));
    // The line position moves to the second line, the one dropped without a description.
    EXPECT_EQ(window->lines().position(), 1);
    // The only document is the goods received, so nothing was written by the refused posts.
    EXPECT_EQ(count(QStringLiteral("Document_T")), 1) << "the note of the goods received only";
}

TEST_F(frmSale_CNTest, EachLineKeepsTheDateOfItsDropAndNoLineIsDatedBeforeItsInvoice) {
    start();
    window->dtpCNDate->setDate(QDate(2010, 6, 19));
    drop(QStringLiteral("A100"));
    // Changing the note date after a drop leaves the earlier line's date as it was; only the next
    // drop takes the new date.
    window->dtpCNDate->setDate(QDate(2011, 1, 3));
    drop(QStringLiteral("B200"));
    const auto dateOf = [this](int line) {
        return window->lines().valueAt(line, window->lines().fieldIndex(QStringLiteral("date_dt"))).toDate();
    };
    EXPECT_EQ(dateOf(0), QDate(2010, 6, 19)) << "a later pick leaves the line's date";
    EXPECT_EQ(dateOf(1), QDate(2011, 1, 3));
    EXPECT_EQ(post(), QStringLiteral("Line 1: invoice 2 was issued on 20/06/2010, after this line's date."));
    window->removeLine(0);
    window->dtpCNDate->setDate(QDate(2010, 6, 30));
    // With the early line removed and a new one dated 30 June, the lines fall in 2010 and 2011,
    // which draws TwoYears.
    drop(QStringLiteral("A100"));
    EXPECT_TRUE(post().startsWith(qtext(frmSale_CN::kText["TwoYears"])));
    // The invoice's two lines are the only Sales_T rows; no credit line was written.
    EXPECT_EQ(count(QStringLiteral("Sales_T")), 2) << "the invoice's lines only";
}

TEST_F(frmSale_CNTest, ANoteTheBooksRefuseKeepsEverythingAndSaysWhy) {
    // 53.90 of the invoice's 73.90 is adjusted off: 20.00 is still owed.
    clsARAdjust paidOff;
    // writeSettlement answers with the document number and fills lastReason on failure; the reason
    // is printed if the ASSERT fails.
    ASSERT_EQ(test::writeSettlement(paidOff, employee, {{2, QStringLiteral("53.90")}}, {}, &lastReason),
              QStringLiteral("2"))
        << lastReason.toStdString();
    start();
    drop(QStringLiteral("B200"), QStringLiteral("1"));
    drop(QStringLiteral("A100"), QStringLiteral("5"));
    EXPECT_EQ(post(), QStringLiteral("Line 2 (item A100) credits more than invoice 2 still owes, after "
                                     "what was paid or credited; credit less.\n") +
                          clsSale_CN::kFailureText);
    EXPECT_FALSE(test::isPosted(*window));
    EXPECT_EQ(window->party->cboCompany->currentText(), QStringLiteral("Acme Trading"));
    EXPECT_EQ(window->lines().recordCount(), 2);
    // The position is left on the line the books named.
    EXPECT_EQ(window->lines().position(), 1) << "the line the books named";
    EXPECT_EQ(count(QStringLiteral("Document_T")), 2) << "the goods received and the adjustment only";
}
