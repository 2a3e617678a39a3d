// Tab walks each set-up window's boxes down each column in turn, not across
// the columns, and then its buttons; each document window opens on the box
// the clerk fills first and Tab walks every box of it once, a date box part
// by part and then on.
#include "app/Orvan.h"
#include "ar/frmARSetup.h"
#include "cash/frmCashPymnt.h"
#include "cash/frmCashPymnt_Adj.h"
#include "cash/frmCashSetup.h"
#include "cash/frmCash_Rec.h"
#include "forex/frmAP_Forex.h"
#include "forex/frmFX.h"
#include "forex/frmFX_AR.h"
#include "forex/frmFX_Reversal.h"
#include "forex/frmFX_Reversal_AR.h"
#include "gl/frmCOASetup.h"
#include "gl/frmGLEntry.h"
#include "gl/frmREEntry.h"
#include "inventory/frmStkAdj.h"
#include "purchases/frmAPAdjust.h"
#include "purchases/frmAPSetup.h"
#include "purchases/frmGRN.h"
#include "purchases/frmPurCN.h"
#include "purchases/frmPurInv.h"
#include "purchases/frmPurInvAdj.h"
#include "sales/frmAR_Adjust.h"
#include "sales/frmDO_Entry.h"
#include "sales/frmSale_CN.h"
#include "sales/frmSale_Entry.h"
#include "sales/frmSale_Entry_Adj.h"
#include "support/TestBook.h"
#include "support/gui/RecordingUiServices.h"
#include "ui/WindowRegistry.h"
#include "ui/entry/EntryWindow.h"
#include "vat/frmVATSetup.h"
#include "vat/frmVAT_Adjust.h"
#include "vat/frmVAT_Recon.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QScrollArea>
#include <QTest>
#include <functional>

using namespace orv;

namespace {

// Every test shows its windows through the shared registry, so tear-down discards them all before
// the base tear-down runs; no window shown in one test is still registered when the next one
// starts.
class TabOrderTest : public test::TestBook {
protected:
    void TearDown() override {
        WindowRegistry::shared().discardAll();
        TestBook::TearDown();
    }
    // The names of the controls Tab reaches from the first one, n presses.
    template <class W> QStringList walk(const char* first, int presses) {
        // The window is made active because QApplication::focusWidget only reports the focus of
        // the active window; without this, every entry of the walk would read "(none)".
        W* window = WindowRegistry::shared().show<W>();
        QApplication::setActiveWindow(window);
        // first must name a child of the window; it becomes the first entry of the answer because
        // the focus is recorded before each press.
        auto* start = window->template findChild<QWidget*>(QString::fromLatin1(first));
        start->setFocus(Qt::TabFocusReason);
        QStringList names;
        // Each round records the current focus and then presses Tab, so the list holds exactly
        // presses names, starting with first; walk("cboCompany", 5) gives the name and the four
        // controls that follow it.
        for (int i = 0; i < presses; ++i) {
            QWidget* focus = QApplication::focusWidget();
            // An editable combo box hands the focus to its inner line edit, whose parent is the
            // combo, so the combo's name is recorded and the expected lists can name lists, not
            // their inner boxes.
            if (focus && qobject_cast<QComboBox*>(focus->parentWidget()))
                focus = focus->parentWidget(); // a list's own text box
            // "(none)" stands for no focus at all, so a walk that loses the focus fails on the
            // comparison.
            names << (focus ? focus->objectName() : QStringLiteral("(none)"));
            // The key goes to the real focus widget, which is the inner line edit when a list has
            // the focus, not to the recorded combo.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return names;
    }
    RecordingUiServices ui;
};

// The first seven stops go down the left column and then on to the gain, loss and forex lists. The
// second walk starts at txtVAT_Reg, and entries 1 to 3 must be the buttons, so txtVAT_Reg is the
// last box before cmdSend.
TEST_F(TabOrderTest, SupplierWindowReadsColumnByColumnThenTheButtons) {
    EXPECT_EQ(walk<frmAPSetup>("cboCompany", 7),
              (QStringList{"cboCompany", "txtAddress", "txtCountry", "txtCity", "cboUnrealisedGain",
                           "cboUnrealisedLoss", "cboForex"}));
    const QStringList all = walk<frmAPSetup>("txtVAT_Reg", 6);
    EXPECT_EQ(all.mid(1, 3), (QStringList{"cmdSend", "cmdClear", "cmdUpdate"}));
}

// Address, country and city follow the name down its column before the first box of the next
// column, cboUnrealisedGain, so Tab does not cross to the neighbouring column.
TEST_F(TabOrderTest, CustomerWindowGoesFromTheNameDownItsColumnNotAcross) {
    const QStringList names = walk<frmARSetup>("cboCompany", 5);
    EXPECT_EQ(names, (QStringList{"cboCompany", "txtAddress", "txtCountry", "txtCity", "cboUnrealisedGain"}));
}

// The bank window's four boxes come before cmdSend. For the chart window, only the first step is
// pinned: Tab from the name must reach a box, not a "cmd" button.
TEST_F(TabOrderTest, BankAndChartWindowsReadTopDown) {
    EXPECT_EQ(walk<frmCashSetup>("cboCompany", 5),
              (QStringList{"cboCompany", "txtBank_Add_VC", "txtBank_Contact_VC", "cboCOA", "cmdSend"}));
    const QStringList chart = walk<frmCOASetup>("cboCompany", 3);
    EXPECT_EQ(chart.first(), QStringLiteral("cboCompany"));
    EXPECT_FALSE(chart.at(1).startsWith(QStringLiteral("cmd"))) << chart.join(' ').toStdString();
}

// Six boxes in two columns, left column first, then Send and Clear, for eight stops from the name.
TEST_F(TabOrderTest, VatWindowReadsItsTwoColumnsOneAfterTheOtherThenTheButtons) {
    EXPECT_EQ(walk<frmVATSetup>("cboCompany", 8),
              (QStringList{"cboCompany", "txtAddress", "txtCity", "txtCreditTerm", "txtCreditLimit", "cboCOA",
                           "cmdSend", "cmdClear"}));
}

// Two entries are enough here: the grid and whatever holds the focus after one Tab, which must be
// some other control rather than another cell of the grid.
TEST_F(TabOrderTest, TabLeavesThePickGridInsteadOfWalkingItsCells) {
    addEmployee(QStringLiteral("Tan"), QStringLiteral("Mary"));
    const QStringList names = walk<frmGLEntry>("hfgProducts", 2);
    EXPECT_EQ(names.first(), QStringLiteral("hfgProducts"));
    EXPECT_NE(names.at(1), QStringLiteral("hfgProducts"));
}

// A document window, opened from the main menu's registry, and the boxes
// Tab goes through from the one it opens on, in order.
struct DocumentWalk {
    // Labels the parameter, both in the test names built at instantiation and in failure output
    // through PrintTo.
    const char* name;
    // Shows the window through the registry when the test calls it, and answers it as a Window.
    std::function<Window*()> open;
    // The expected box names in Tab order; the first is the box the window opens on, and a date
    // box appears once.
    QStringList stops;
};

// googletest calls this to print a parameter; only the name is printed, because the function and
// the list have no readable form.
void PrintTo(const DocumentWalk& walk, std::ostream* out) {
    *out << walk.name;
}

// The lambda captures nothing and shows nothing until a test calls it, so building the parameter
// values at registration creates no windows.
template <class W> std::function<Window*()> opener() {
    return [] { return WindowRegistry::shared().show<W>(); };
}

// Takes TabOrderTest's tear-down and UI recorder; each parameter is one document window.
class DocumentTabTest : public TabOrderTest, public ::testing::WithParamInterface<DocumentWalk> {};

// The name of the box that holds the focus (a list's or a date box's own
// text box counts as the box), and the part of a date box.
QString focusedBox(int* datePart) {
    // Combo boxes and spin boxes, QDateTimeEdit among them, keep the focus in an inner line edit,
    // so its parent is taken as the box.
    QWidget* focus = QApplication::focusWidget();
    if (focus && (qobject_cast<QComboBox*>(focus->parentWidget()) ||
                  qobject_cast<QAbstractSpinBox*>(focus->parentWidget())))
        focus = focus->parentWidget();
    // For a date box, datePart is the index of the section being edited, counted from 0; the walk
    // test expects three sections, 0 for the day to 2 for the year. Any other box gives -1.
    const auto* date = qobject_cast<QDateTimeEdit*>(focus);
    *datePart = date ? date->currentSectionIndex() : -1;
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

// Every box Tab should reach: shown, enabled and taking Tab, the inner text
// box of a list or date box and a grid's own parts aside.
QSet<QString> boxesOf(const QWidget* window) {
    // Collects the names of every child Tab should stop at, to be compared as a set with the boxes
    // the walk reached.
    QSet<QString> boxes;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Skips children whose focus policy lacks the Tab bit, and children hidden or disabled
        // relative to the window; isVisibleTo judges against the window, not the screen.
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(window) || !w->isEnabled())
            continue;
        QWidget* parent = w->parentWidget();
        // Skips the inner parts of lists, date boxes, grids and scroll areas, such as a grid's
        // viewport or cell editors, which Tab passes through as part of their owner.
        if (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent) ||
            qobject_cast<QAbstractItemView*>(parent) || qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
            continue;
        // Duplicates merge in the set, and an unnamed reachable widget adds an empty name, which
        // then fails the comparison.
        boxes << w->objectName();
    }
    return boxes;
}

TEST_P(DocumentTabTest, OpensOnItsFirstBoxAndTabWalksEveryBoxOnceInReadingOrder) {
    addEmployee(QStringLiteral("Tan"), QStringLiteral("Mary"));
    // The window is activated and pending events are processed, so the focus the window sets as it
    // opens is in place before it is read.
    Window* window = GetParam().open();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    const QStringList& expected = GetParam().stops;
    int part = -1;
    EXPECT_EQ(focusedBox(&part), expected.first()) << "the box the window opens on";

    // Round the window once and back to the first box: each box once, a
    // date box for its three parts, day to year, and then the next box.
    QStringList walked;
    // 4 presses per expected box is an upper bound: a date box takes three and any other box one,
    // so 20 stops allow 80 presses, and a walk that never returns to the first box still ends.
    for (int press = 0; press < 4 * expected.size(); ++press) {
        const QString box = focusedBox(&part);
        // Only part -1, an ordinary box, or part 0, a date box's day, records a name, so a date
        // box is listed once. Reaching the first box again after something has been recorded ends
        // the round.
        if (part <= 0) {
            if (!walked.isEmpty() && box == expected.first())
                break;
            walked << box;
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        int next = -1;
        const QString after = focusedBox(&next);
        // Trace for dtpOrder: part 0, then Tab to part 1 in the same box, then to part 2, then Tab
        // must leave for the next box. Any other pattern fails here.
        if (part >= 0 && part < 2) {
            EXPECT_EQ(after, box) << "Tab walks a date box's parts";
            EXPECT_EQ(next, part + 1);
        } else if (part == 2) {
            EXPECT_NE(after, box) << "Tab leaves a date box after its year";
        }
    }
    // The order must match exactly. The set comparison below also fails if the window has a
    // reachable box the expected list omits.
    EXPECT_EQ(walked, expected);
    const QSet<QString> reached(walked.begin(), walked.end());
    EXPECT_EQ(reached, boxesOf(window)) << "Tab reaches every box of the window";
}

// Once the line grid holds lines, Tab from its last cell goes on to the box
// after it instead of round the cells again.
TEST_P(DocumentTabTest, TabLeavesTheLineGridFromItsLastCell) {
    addEmployee(QStringLiteral("Tan"), QStringLiteral("Mary"));
    // The static_cast assumes that every parameter's window is an EntryWindow that owns the line
    // grid dgrOrderDetails.
    auto* window = static_cast<EntryWindow*>(GetParam().open());
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    Recordset lines = window->lines();
    // Adds and saves two lines and binds the grid to them, so row 1 is the last line.
    for (int n = 0; n < 2; ++n) {
        lines.addNew();
        lines.update();
    }
    LineGrid* grid = window->dgrOrderDetails;
    grid->bind(lines);
    const QHeaderView* columns = grid->horizontalHeader();
    // Starts at the last visual column and steps left past hidden ones; logicalIndex maps a visual
    // position to the model column. With five columns and the last two hidden, last ends at 2.
    int last = columns->count() - 1;
    while (last > 0 && columns->isSectionHidden(columns->logicalIndex(last)))
        --last;
    grid->setFocus();
    // Selects the last visible cell of the last line, the one from which Tab should leave the
    // grid.
    grid->setCurrentIndex(grid->model()->index(1, columns->logicalIndex(last)));
    QTest::keyClick(grid, Qt::Key_Tab);
    const QStringList& stops = GetParam().stops;
    int part = -1;
    // The box after the grid in stops, wrapping round: for DeliveryOrder, dgrOrderDetails is at
    // index 19 of 20 stops, so (19 + 1) % 20 = 0 and the focus must land on cboCompany.
    EXPECT_EQ(focusedBox(&part),
              stops.at((stops.indexOf(QStringLiteral("dgrOrderDetails")) + 1) % stops.size()));
}

// The lambda turns each name into the suffix of the test names, so the names must be unique and
// usable in a test name.
INSTANTIATE_TEST_SUITE_P(
    EveryDocumentWindow, DocumentTabTest,
    ::testing::Values(
        DocumentWalk{"DeliveryOrder",
                     opener<frmDO_Entry>(),
                     {"cboCompany",  "txtAddress", "txtCity",     "txtRegion",   "txtCountry",
                      "txtPostal",   "txtPhone",   "cboCreditor", "txtCurType",  "txtPO",
                      "cboEmployee", "cboShipVia", "dtpOrder",    "dtpRequired", "txtOrderID",
                      "txtSubTotal", "cmdNew",     "cmdSend",     "hfgProducts", "dgrOrderDetails"}},
        DocumentWalk{"SalesInvoice",
                     opener<frmSale_Entry>(),
                     {"cboCompany",      "txtAddress",     "txtCity",     "txtRegion",   "txtCountry",
                      "txtPostal",       "txtPhone",       "cboCreditor", "txtCurType",  "txtCurRate",
                      "txtCreditTerm",   "txtCreditLimit", "txtOrderID",  "hfgProducts", "txtbalance",
                      "dgrOrderDetails", "cboShipVia",     "dtpRequired", "dtpOrder",    "cboEmployee",
                      "txtSubTotal",     "txtVAT",         "txtNett",     "cmdNew",      "cmdSend",
                      "Command1"}},
        DocumentWalk{"GoodsReceivedNote",
                     opener<frmGRN>(),
                     {"cboCompany", "txtAddress", "txtCity", "txtRegion", "txtCountry", "txtPostal",
                      "txtPhone", "cboCreditor", "txtCurType", "txtCurRate", "txtPO", "txtOrderID",
                      "txtSubTotal", "cboEmployee", "hfgProducts", "dgrOrderDetails", "cmdNew", "cmdSend"}},
        DocumentWalk{"PurchaseInvoice",
                     opener<frmPurInv>(),
                     {"cboCompany", "txtinvno",    "cboCreditor",     "txtAddress", "txtCity",
                      "txtRegion",  "txtCurType",  "txtCountry",      "txtPostal",  "txtPhone",
                      "txtOrderID", "hfgProducts", "dgrOrderDetails", "dtpOrder",   "cboEmployee",
                      "cmdNew",     "cmdSend",     "txtSubTotal",     "txtVAT",     "txtNett"}},
        DocumentWalk{"StockAdjustment",
                     opener<frmStkAdj>(),
                     {"cboCompany", "txtAcctset", "txtStock", "txtCosting", "hfgProducts", "dgrOrderDetails",
                      "dtpOrder", "cboEmployee", "txtSubTotal", "cmdNew", "cmdSend", "txtOrderID"}},
        DocumentWalk{"JournalEntry",
                     opener<frmGLEntry>(),
                     {"dtpOrder", "txtSubTotal", "cboEmployee", "cmdNew", "cmdSend", "txtOrderID",
                      "hfgProducts", "txtMonth", "txtYear", "dgrOrderDetails"}},
        DocumentWalk{"RetainedEarnings",
                     opener<frmREEntry>(),
                     {"dtpOrder", "txtSubTotal", "cboEmployee", "cmdNew", "cmdSend", "txtOrderID",
                      "hfgProducts", "txtMonth", "txtYear", "dgrOrderDetails"}},
        DocumentWalk{"ReceivablesAdjustment",
                     opener<frmAR_Adjust>(),
                     {"cboCompany", "txtCity", "txtRegion", "txtAddress", "txtPostal", "txtPhone",
                      "txtCountry", "txtCurType", "txtPymntRate", "cboCreditor", "hfgProducts",
                      "dgrOrderDetails", "dtpOrder", "cboEmployee", "txtSubTotal", "cmdNew", "cmdSend",
                      "txtOrderID"}},
        DocumentWalk{"PayablesAdjustment",
                     opener<frmAPAdjust>(),
                     {"cboCompany", "txtCity", "txtRegion", "txtAddress", "txtPostal", "txtPhone",
                      "txtCountry", "txtCurType", "txtPymntRate", "cboCreditor", "hfgProducts",
                      "dgrOrderDetails", "dtpOrder", "cboEmployee", "txtSubTotal", "cmdNew", "cmdSend",
                      "txtOrderID"}},
        DocumentWalk{"Collection",
                     opener<frmCash_Rec>(),
                     {"cboCompany", "txtCity",     "txtAddress",   "txtRegion",   "txtCountry",
                      "txtPostal",  "txtCurType",  "txtPhone",     "cboBank",     "txtBank_Add_VC",
                      "txtCheque",  "cboCreditor", "txtPymntRate", "hfgProducts", "dgrOrderDetails",
                      "dtpOrder",   "cboEmployee", "txtSubTotal",  "cmdNew",      "cmdSend",
                      "txtOrderID"}},
        DocumentWalk{"Payment",
                     opener<frmCashPymnt>(),
                     {"cboCompany", "txtCity",     "txtAddress",   "txtRegion",   "txtCountry",
                      "txtPostal",  "txtCurType",  "txtPhone",     "cboBank",     "txtBank_Add_VC",
                      "txtCheque",  "cboCreditor", "txtPymntRate", "hfgProducts", "dgrOrderDetails",
                      "dtpOrder",   "cboEmployee", "txtSubTotal",  "cmdNew",      "cmdSend",
                      "txtOrderID"}},
        DocumentWalk{"BankAdjustment",
                     opener<frmCashPymnt_Adj>(),
                     {"cboBank", "txtBank_Add_VC", "txtCheque", "cboEmployee", "dtpOrder", "hfgProducts",
                      "dgrOrderDetails", "cmdNew", "cmdSend", "txtSubTotal", "txtOrderID"}},
        DocumentWalk{"SalesJournal",
                     opener<frmSale_Entry_Adj>(),
                     {"cboCompany",      "txtAddress",     "txtCity",     "txtRegion",   "txtCountry",
                      "txtPostal",       "txtPhone",       "cboCreditor", "txtCurType",  "txtCurRate",
                      "txtCreditTerm",   "txtCreditLimit", "txtinvno",    "hfgProducts", "txtbalance",
                      "dgrOrderDetails", "dtpOrder",       "cboEmployee", "txtSubTotal", "cmdNew",
                      "cmdSend"}},
        DocumentWalk{"PurchaseJournal",
                     opener<frmPurInvAdj>(),
                     {"cboCompany", "txtinvno", "cboCreditor", "txtAddress", "txtCity", "txtRegion",
                      "txtCurType", "txtCountry", "txtPostal", "txtPhone", "txtCurRate", "txtOrderID",
                      "hfgProducts", "dgrOrderDetails", "dtpOrder", "cboEmployee", "txtSubTotal", "cmdNew",
                      "cmdSend"}},
        DocumentWalk{"VatAdjustment",
                     opener<frmVAT_Adjust>(),
                     {"cboCompany", "txtCurType", "txtAddress", "txtCity", "txtPostal", "txtCountry",
                      "hfgProducts", "dgrOrderDetails", "dtpOrder", "cboEmployee", "txtSubTotal", "cmdNew",
                      "cmdSend", "txtOrderID"}},
        DocumentWalk{"VatReconciliation",
                     opener<frmVAT_Recon>(),
                     {"cboCompany", "hfgProducts", "dgrOrderDetails", "dtpOrder", "cboEmployee", "txtYear",
                      "txtMonth", "txtSubTotal", "cmdNew", "cmdSend", "txtOrderID"}},
        DocumentWalk{"SalesCreditNote",
                     opener<frmSale_CN>(),
                     {"cboCompany", "txtAddress", "txtCity", "txtRegion", "txtCountry", "txtPostal",
                      "txtPhone", "cboCreditor", "txtCurType", "txtOrderID", "hfgProducts", "dgrOrderDetails",
                      "dtpCNDate", "cboEmployee", "cmdNew", "cmdSend", "txtSubTotal", "txtVAT", "txtNett"}},
        DocumentWalk{"PurchaseCreditNote",
                     opener<frmPurCN>(),
                     {"cboCompany", "txtCN",       "cboCreditor",     "txtAddress", "txtCity",
                      "txtRegion",  "txtCurType",  "txtCountry",      "txtPostal",  "txtPhone",
                      "txtOrderID", "hfgProducts", "dgrOrderDetails", "dtpOrder",   "cboEmployee",
                      "cmdNew",     "cmdSend",     "txtSubTotal",     "txtVAT",     "txtNett"}},
        DocumentWalk{"SupplierForex",
                     opener<frmAP_Forex>(),
                     {"cboCompany", "txtName", "txtCurrency", "hfgProducts", "dgrOrderDetails", "dtpOrder",
                      "cboEmployee", "txtSubTotal", "cmdNew", "cmdSend", "txtOrderID"}},
        DocumentWalk{"PayablesTranslation",
                     opener<frmFX>(),
                     {"cboCompany", "hfgProducts", "dgrOrderDetails", "dtpOrder", "cboEmployee",
                      "txtSubTotal", "txtYear", "txtMonth", "txtOrderID", "cmdSend"}},
        DocumentWalk{"ReceivablesTranslation",
                     opener<frmFX_AR>(),
                     {"cboCompany", "hfgProducts", "dgrOrderDetails", "dtpOrder", "cboEmployee",
                      "txtSubTotal", "txtYear", "txtMonth", "txtOrderID", "cmdSend"}},
        DocumentWalk{"PayablesReversal",
                     opener<frmFX_Reversal>(),
                     {"hfgProducts", "dgrOrderDetails", "dtpOrder", "cboEmployee", "txtSubTotal", "txtYear",
                      "txtMonth", "txtOrderID", "cmdNew", "cmdSend"}},
        DocumentWalk{"ReceivablesReversal",
                     opener<frmFX_Reversal_AR>(),
                     {"hfgProducts", "dgrOrderDetails", "dtpOrder", "cboEmployee", "txtSubTotal", "txtYear",
                      "txtMonth", "txtOrderID", "cmdNew", "cmdSend"}}),
    [](const ::testing::TestParamInfo<DocumentWalk>& param) { return std::string(param.param.name); });

} // namespace
