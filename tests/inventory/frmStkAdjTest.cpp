// The stock adjustment window: an account set chosen, its stock rows dragged
// into the journal, counted, checked and posted.
#include "inventory/frmStkAdj.h"
#include "support/StockBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/PinnedTexts.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// Each test starts from goods received note 1, with ten A100 at 2.50 and two B200 at 3.00, and the
// window already open. Pick rows are named note/line, so "1/1" is A100 and "1/2" is B200.
class frmStkAdjTest : public test::WindowTest<test::StockBook, frmStkAdj> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The note must post as number 1 because the tests name pick rows and journal numbers from
        // it: the first journal posted after it is number 2.
        ASSERT_EQ(receive({{"A100", 10, "2.5"}, {"B200", 2, "3"}}), QStringLiteral("1"));
        open();
    }
    // Finds the pick row whose first column holds docId and drops it into the journal as a drag
    // would. A failed ASSERT here returns from this helper only, so the calling test goes on.
    void drop(const QString& docId) {
        const int row = test::pickRowOf(*window, 0, docId);
        ASSERT_GE(row, 0) << docId.toStdString();
        test::dropPickRow(*window, row);
    }
    void edit(int row, const char* field, const QString& text) {
        test::editLineCell(*window, row, QString::fromLatin1(field), text);
    }
    // A counted line ready to post against stock adjustments (5100).
    void counted(const QString& docId, const QString& qty) {
        drop(docId);
        // A dropped row is appended, so the new line is the last record of the journal's lines.
        const int row = window->lines().recordCount() - 1;
        edit(row, "Qty_NU", qty);
        edit(row, "Description", QStringLiteral("count"));
        edit(row, "GL_ID", QStringLiteral("5100"));
    }
};

} // namespace

TEST_F(frmStkAdjTest, ChoosingASetShowsItsAccountsAndOffersItsStockRows) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Stock Adjustment"));
    EXPECT_EQ(items(window->cboCompany), (QStringList{"1", "2"}));
    EXPECT_EQ(window->hfgProducts->rows(), 0) << "nothing is offered before a set is chosen";
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$0.00")) << "the design text until a first total";
    choose(window->cboCompany, QStringLiteral("1"));
    EXPECT_EQ(window->txtAcctset->text(), QStringLiteral("STANDARD"));
    EXPECT_EQ(window->txtStock->text(), QStringLiteral("1300"));
    EXPECT_EQ(window->txtCosting->text(), QStringLiteral("FIFO"));
    EXPECT_EQ(window->hfgProducts->rows(), 2) << "both items of one note";
    EXPECT_EQ(window->hfgProducts->cellText(1, 0), QStringLiteral("1/2"));

    // Two lines: 10 × 2.50 + 2 × 3.00 = 31.00, shown in the subtotal's own format rather than the
    // design text.
    drop(QStringLiteral("1/1"));
    drop(QStringLiteral("1/2"));
    // A dropped line's quantity starts at what its pick row holds, here the ten received.
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Qty_NU")), QStringLiteral("10"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 31.00"));
    // Clearing the recorded UI first makes the beep and text counts below belong to the repeated
    // drop alone.
    ui.clear();
    drop(QStringLiteral("1/1"));
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.texts(), QStringList(qtext(EntryWindow::kSharedText["ItemExists"])));
    EXPECT_EQ(window->lines().recordCount(), 2);

    choose(window->cboCompany, QStringLiteral("2"));
    EXPECT_EQ(window->lines().recordCount(), 0) << "a new set discards the lines not posted";
    EXPECT_EQ(window->txtCosting->text(), QStringLiteral("AVEG"));
}

// The checks run set, employee and lines, then per line account, description, count and price.
// Each post below fails on the first one not met, so reordering the steps changes which text comes
// back.
TEST_F(frmStkAdjTest, TheChecksRunInOrderAndACountBelowNothingNeverLeaves) {
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["SelectSet"]));
    // A set typed rather than chosen fails the same check as no set at all when it has no stock
    // account.
    type(window->cboCompany, QStringLiteral("9"));
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["SelectSet"])) << "a typed set with no stock account";
    choose(window->cboCompany, QStringLiteral("1"));
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["SpecifyEmployee"]));
    type(window->cboEmployee, QStringLiteral("Tan Mary"));
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["SpecifyEmployee"])) << "an employee text without a comma";
    EXPECT_TRUE(focusedIn(window->cboEmployee));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["NoLines"]));

    drop(QStringLiteral("1/1"));
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["SpecifyAccount"]))
        << "the account is asked for before the description";
    edit(0, "GL_ID", QStringLiteral("5100"));
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["SpecifyDescription"]));
    edit(0, "Description", QStringLiteral("count"));
    edit(0, "Qty_NU", QStringLiteral("-1"));
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["NegativeCount"]));
    edit(0, "Qty_NU", QStringLiteral("12"));
    edit(0, "Unit_Price_TI", QStringLiteral("-1"));
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["NegativePrice"]));
    // The price is still -1, yet the post succeeds: the price is checked only for a count up.
    // Counting 10 down to 8 moves 2 × 2.50 cost = 5.00 onto 5100.
    edit(0, "Qty_NU", QStringLiteral("8"));
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["Posted"]) + QStringLiteral("2"))
        << "a count down leaves at cost, not at the price";
    EXPECT_EQ(balance(5100), QStringLiteral("5.00"));
}

TEST_F(frmStkAdjTest, APostedJournalIsNumberedDatedAndLocked) {
    choose(window->cboCompany, QStringLiteral("1"));
    window->cboEmployee->setCurrentIndex(0);
    // A known date, so the journal header and each Stock_Adj_T line can be checked against it.
    window->dtpOrder->setDate(QDate(2010, 6, 12));
    // Counts A100 down from 10 to 9 and leaves B200 at its 2, both against 5100.
    counted(QStringLiteral("1/1"), QStringLiteral("9"));
    counted(QStringLiteral("1/2"), QStringLiteral("2"));
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["Posted"]) + QStringLiteral("2"));
    EXPECT_EQ(window->txtOrderID->text(), QStringLiteral("2"));
    EXPECT_TRUE(test::isPosted(*window));
    EXPECT_EQ(scalar(QStringLiteral("SELECT date_dt FROM Document_T WHERE DocID = 2")),
              QStringLiteral("2010-06-12"));
    // There is one Stock_Adj_T row per journal line. Each holds journal number 2, its pick row,
    // the journal date, the set's stock account 1300 and kind ADJ.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT group_concat(DocID || '/' || Doc_ID || '/' || date_dt || '/' || Stock_IN "
                  "|| '/' || doc_type, ' ') FROM Stock_Adj_T")),
              QStringLiteral("2/1/1/2010-06-12/1300/ADJ 2/1/2/2010-06-12/1300/ADJ"));
    // Nine left at 2.50 each gives 22.50 on hand.
    EXPECT_EQ(onHand(QStringLiteral("A100")), QStringLiteral("9/22.50"));

    // New unlocks the posted journal and rereads the pick rows, so A100's quantity column now
    // shows the 9 left.
    window->cmdNew->click();
    EXPECT_FALSE(test::isPosted(*window));
    EXPECT_EQ(window->hfgProducts->cellText(0, 2), QStringLiteral("9")) << "New reads the stock rows again";
}

TEST_F(frmStkAdjTest, TheLineTheBooksRefuseBecomesTheGridsCurrentRow) {
    choose(window->cboCompany, QStringLiteral("1"));
    window->cboEmployee->setCurrentIndex(0);
    counted(QStringLiteral("1/1"), QStringLiteral("10"));
    counted(QStringLiteral("1/2"), QStringLiteral("2"));
    edit(1, "GL_ID", QStringLiteral("9999"));
    window->dgrOrderDetails->setCurrentIndex(window->dgrOrderDetails->model()->index(0, 0));
    EXPECT_EQ(post(), clsStk_Adj::kFailureText +
                          QStringLiteral("\nLine 2: account 9999 is not an active account of the chart."));
    EXPECT_EQ(window->dgrOrderDetails->currentIndex().row(), 1);
}

TEST_F(frmStkAdjTest, ARefusedJournalKeepsItsLines) {
    choose(window->cboCompany, QStringLiteral("1"));
    window->cboEmployee->setCurrentIndex(0);
    drop(QStringLiteral("1/1"));
    edit(0, "Description", QStringLiteral("count"));
    // The books refuse the set's stock account itself. Because the account exists, only the reason
    // comes back, without the failure text prefixed at the earlier refusal.
    edit(0, "GL_ID", QStringLiteral("1300")); // the stock account itself
    EXPECT_EQ(post(),
              QStringLiteral("Line 1: account 1300 belongs to a customer, supplier, bank, VAT code or "
                             "product; post to it through that record's own documents."))
        << "the account exists: the reason alone";
    // A refusal leaves the journal editable with its line and writes no Stock_Adj_T row.
    EXPECT_FALSE(test::isPosted(*window));
    EXPECT_EQ(window->lines().recordCount(), 1);
    EXPECT_EQ(count(QStringLiteral("Stock_Adj_T")), 0);
}

TEST_F(frmStkAdjTest, ACountTooLargeToBeKeptIsRefusedByTheWindowAndShowsNoStaleTotal) {
    choose(window->cboCompany, QStringLiteral("1"));
    window->cboEmployee->setCurrentIndex(0);
    // The count alone is accepted. Only once the price of 99,999,999 is set does the line amount,
    // near 2 × 10^17, get refused.
    counted(QStringLiteral("1/1"), QStringLiteral("2000000000"));
    ui.clear();
    edit(0, "Unit_Price_TI", QStringLiteral("99999999"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Amount out of range"));
    EXPECT_TRUE(window->txtSubTotal->text().isEmpty()) << "no total rather than the one before the edit";
    // The window's own check refuses the post, so nothing reaches Stock_Adj_T and the line stays.
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["AmountTooLarge"]));
    EXPECT_EQ(count(QStringLiteral("Stock_Adj_T")), 0);
    EXPECT_EQ(window->lines().recordCount(), 1);
}

TEST_F(frmStkAdjTest, TypingOverAChosenSetClearsItsAccountsSoNoJournalPostsAgainstThem) {
    choose(window->cboCompany, QStringLiteral("1"));
    window->cboEmployee->setCurrentIndex(0);
    // Typed while the list does not hold the focus: leaving it would choose
    // the set typed.
    window->cmdNew->setFocus();
    // Selecting all first makes the typed "2" replace "1" instead of appending to it.
    window->cboCompany->lineEdit()->selectAll();
    type(window->cboCompany, QStringLiteral("2"));
    EXPECT_TRUE(window->txtStock->text().isEmpty()) << "set 1's stock account no longer shows under set 2";
    EXPECT_TRUE(window->txtAcctset->text().isEmpty());
    EXPECT_TRUE(window->txtCosting->text().isEmpty());
    // New rereads the pick list. Its first row is counted to 0, so the set is the only thing the
    // journal lacks.
    window->cmdNew->click();
    counted(window->hfgProducts->cellText(0, 0), QStringLiteral("0"));
    // With the accounts cleared, the set check refuses the post and returns focus to the set list,
    // keeping the line.
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["SelectSet"]));
    EXPECT_TRUE(focusedIn(window->cboCompany));
    EXPECT_EQ(window->lines().recordCount(), 1);
}

TEST(frmStkAdjTexts, TheJournalShowsTheTextsAsWritten) {
    // Every text the window shows or posts with is pinned word for word, including the doubled
    // space in the journal number label and the leading spaces. In CountedBeforeReceived, %1, %2
    // and %3 take the line, the pick row and the receipt date.
    test::expectPinnedTexts(
        frmStkAdj::kText,
        {
            {"Caption", "Stock Adjustment"},
            {"Frame1", "Inventory Account Setting"},
            {"cboCompany", "Acct Set ID :"},
            {"txtAcctset", "Acctset :"},
            {"txtStock", "Stock :"},
            {"txtCosting", "Costing :"},
            {"Label8", "Stock Item"},
            {"Label9", "Journal Entry"},
            {"cboEmployee", "Employee"},
            {"txtSubTotal", " Total"},
            {"SubTotalAtDesign", "$0.00"},
            {"txtOrderID", "Journal  Number :"},
            {"cmdNew", "NEW"},
            {"cmdSend", "POST"},
            {"Posted", "Stock Adjustment Journal has been posted. The Journal Number is: "},
            {"SelectSet", "Select an Account Set ID first!"},
            {"SpecifyEmployee", " Specify Employee Name "},
            {"SpecifyAccount", "Specify GL_ID Code to post for this stock item"},
            {"SpecifyDescription", "Specify Description for this journal"},
            {"NegativeCount", "The counted quantity must be 0 or more: stock cannot fall below nothing"},
            {"NegativePrice", "Stock counted up comes in at the unit price: enter a price of 0 or more"},
            {"CountedBeforeReceived",
             "Line %1: the stock of %2 was received on %3, after this journal's date. "
             "Date the journal on or after that day."},
        });
}

TEST_F(frmStkAdjTest, ACountDatedBeforeTheGoodsArrivedIsRefusedBeforeItPosts) {
    choose(window->cboCompany, QStringLiteral("1"));
    window->cboEmployee->setCurrentIndex(0);
    // This date is before the receipt date of 01/06/2010 that the refusal below reports.
    window->dtpOrder->setDate(QDate(2010, 5, 20));
    counted(QStringLiteral("1/2"), QStringLiteral("3"));
    counted(QStringLiteral("1/1"), QStringLiteral("4"));
    EXPECT_EQ(post(), QStringLiteral("Line 2: the stock of 1/1 was received on 01/06/2010, after this "
                                     "journal's date. Date the journal on or after that day."))
        << "counting up is no issue; counting down is";
    EXPECT_EQ(count(QStringLiteral("Document_T")), 1) << "only the goods received note";
    // Dated on the receipt day itself, the same lines post as journal 2.
    window->dtpOrder->setDate(QDate(2010, 6, 1));
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["Posted"]) + QStringLiteral("2"));
}

TEST_F(frmStkAdjTest, EnterOnAPickRowDropsItAsTheMouseWould) {
    choose(window->cboCompany, QStringLiteral("1"));
    window->hfgProducts->setFocus();
    window->hfgProducts->setCurrentIndex(window->hfgProducts->model()->index(1, 0));
    // Return on the current pick row drops it like a drag. Keypad Enter below does the same and is
    // refused, because 1/2 is already a line.
    QTest::keyClick(window->hfgProducts, Qt::Key_Return);
    ASSERT_EQ(window->lines().recordCount(), 1);
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Doc_ID")), QStringLiteral("1/2"));
    ui.clear();
    QTest::keyClick(window->hfgProducts, Qt::Key_Enter);
    EXPECT_EQ(ui.beeps(), 1) << "the same row twice is refused as a drag is";
    EXPECT_EQ(window->lines().recordCount(), 1);
}

TEST_F(frmStkAdjTest, ASetNameHoldingANulIsRefusedByTheSetsCheckNotByTheDatabase) {
    window->cboEmployee->setCurrentIndex(0);
    // The name is set with setEditText and activated is emitted by hand, as choosing from the list
    // would. The trailing NUL keeps it from matching set 1, so no set is read.
    window->cboCompany->setEditText(QStringLiteral("1") + QChar(0));
    ui.clear();
    emit window->cboCompany->activated(window->cboCompany->currentIndex());
    EXPECT_TRUE(ui.texts().isEmpty()) << "a name that is no set's reads nothing";
    EXPECT_TRUE(window->txtStock->text().isEmpty());
    // With no set read, posting stops at the set check and returns focus to the set list.
    EXPECT_EQ(post(), qtext(frmStkAdj::kText["SelectSet"]));
    EXPECT_TRUE(focusedIn(window->cboCompany));
}

TEST_F(frmStkAdjTest, AStockListLongerThanAPageIsReadAsTheGridIsScrolledToItsEnd) {
    std::vector<Received> lines;
    // Five more items than a page, each received once on a second note, with codes zero-padded to
    // three digits: C000, C001 and so on.
    for (int i = 0; i < frmStkAdj::kItemsPerPage + 5; ++i) {
        const QString code = QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'));
        addItem(code, QStringLiteral("Cable ") + code);
        lines.push_back({code, 1, QStringLiteral("1")});
    }
    ASSERT_EQ(receive(lines, QStringLiteral("PO-2")), QStringLiteral("2"));
    // The data class's full list for set 1 has the 2 rows of note 1 plus kItemsPerPage + 5 rows of
    // note 2.
    const Recordset every = clsStk_Adj().Get_Customer_Order(QStringLiteral("1"));
    ASSERT_EQ(every.recordCount(), frmStkAdj::kItemsPerPage + 7);

    choose(window->cboCompany, QStringLiteral("1"));
    EXPECT_EQ(window->hfgProducts->rows(), frmStkAdj::kItemsPerPage) << "the rows of the first 50 items";
    // Scrolling to the end asks the model for more rows, and processEvents lets that fetch run
    // before the count is read.
    window->hfgProducts->scrollToBottom();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->hfgProducts->rows(), every.recordCount()) << "the rest was read at the grid's end";
    // The rows arrive in the same order the data class returns them.
    for (int r = 0; r < every.recordCount(); ++r)
        EXPECT_EQ(window->hfgProducts->cellText(r, 0), every.valueAt(r, 0).toString()) << r;
    // A second scroll to the end must add no row.
    window->hfgProducts->scrollToBottom();
    QCoreApplication::processEvents();
    EXPECT_EQ(window->hfgProducts->rows(), every.recordCount());
    EXPECT_FALSE(window->hfgProducts->model()->canFetchMore({})) << "nothing follows the last item";
}
