/*
 * Drives the base entry frame through TestEntryWindow on a fake book. It covers the load of
 * employees, pick grid and an empty document; drags from the pick grid onto the line grid and
 * their pictures; cell edits and the total; New; and the post with its ordered checks, its success
 * and its failure. It also covers both ways of keeping the period boxes. Each fixture test builds
 * a fresh window on a fresh book and acts through the gestures of EntryGestures, while the
 * inherited ui recorder keeps the messages, beeps, drags and pointers the tests compare. Two tests
 * outside the fixture pin the shared design texts and the merging of equal neighbours in a pick
 * grid.
 */
#include "TestEntryWindow.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/UiTest.h"
#include "ui/CursorPictures.h"
#include "values/Clock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <tuple>

using namespace orv;
using namespace orv::test;

namespace {

class EntryWindowTest : public UiTest {
protected:
    // The book pointer is static, so it is set before the window is built and loaded;
    // WA_DeleteOnClose is off so a close never deletes the window the unique_ptr owns.
    void SetUp() override {
        TestEntryWindow::book = &book;
        window = std::make_unique<TestEntryWindow>();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->load();
        window->show();
    }
    // The window goes first, while the book it reads is still there.
    void TearDown() override { window.reset(); }

    // A mouse press on a cell of the pick grid, as the clerk starts a drag.
    void pressPick(int row) {
        // Presses the centre of the row's column 1 cell, which starts the drag and copies that
        // row.
        PickGrid* pick = window->hfgProducts;
        const QRect cell = pick->visualRect(pick->model()->index(row, 1));
        QTest::mousePress(pick->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // The pressed row released over the line grid.
    void drop(int row) { dropPickRow(*window, row); }
    // Takes a field name; editCell takes a column index instead, where 2 is Quantity, 4 Amount and
    // 5 Descrip.
    QString line(int row, const QString& field) const { return lineCell(*window, row, field); }
    // Index 0 is Ashdown, Mira, posted as employee id 7.
    void chooseEmployee() { window->cboEmployee->setCurrentIndex(0); }
    void editCell(int row, int column, const QString& text) { editLineCellAt(*window, row, column, text); }

    FakeEntryData book;
    std::unique_ptr<TestEntryWindow> window;
};

// Load lists two employees, reads three products and opens a document of one header record and no
// lines; the total keeps its design text, without the space a computed total has.
TEST_F(EntryWindowTest, LoadFillsEmployeesPickGridAndAnEmptyDocument) {
    EXPECT_EQ(window->cboEmployee->count(), 2);
    EXPECT_EQ(window->cboEmployee->itemText(0), QStringLiteral("Ashdown, Mira"));
    EXPECT_EQ(window->cboEmployee->itemText(1), QStringLiteral("Bellweather, Tam"));
    EXPECT_EQ(window->hfgProducts->rows(), 3);
    EXPECT_EQ(window->hfgProducts->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("ProductName"));
    EXPECT_EQ(window->hfgProducts->cellText(2, 2), QStringLiteral("7.25"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$0.00")) << "the design text until a total";
    EXPECT_EQ(window->dtpOrder->date(), orv::today());
    EXPECT_EQ(window->txtMonth->text(), QString::number(orv::today().month()));
    EXPECT_EQ(window->txtYear->text(), QString::number(orv::today().year()));
    EXPECT_EQ(window->header().recordCount(), 1);
    EXPECT_EQ(window->lines().recordCount(), 0);
    EXPECT_TRUE(window->cmdSend->isEnabled());
    EXPECT_EQ(window->Image1->toolTip(), qtext(EntryWindow::kSharedText["Image1"]));
    EXPECT_TRUE(ui.messages().empty());
    for (const char* name : {"hfgProducts", "dgrOrderDetails", "cboEmployee", "txtSubTotal", "cmdNew",
                             "cmdSend", "dtpOrder", "txtOrderID", "Image1", "txtMonth", "txtYear"}) {
        EXPECT_NE(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

// With no employees the load shows kNoEmployee and nothing else, and still fills the pick grid.
TEST_F(EntryWindowTest, NoEmployeeShowsTheWindowsMessageAndLoadsTheRest) {
    book.employees.clear();
    TestEntryWindow empty;
    empty.setAttribute(Qt::WA_DeleteOnClose, false);
    empty.load();
    EXPECT_EQ(ui.texts(), QStringList{TestEntryWindow::kNoEmployee});
    EXPECT_EQ(empty.cboEmployee->count(), 0);
    EXPECT_EQ(empty.hfgProducts->rows(), 3);
    EXPECT_EQ(empty.txtSubTotal->text(), QStringLiteral("$0.00"));
}

// Row 0 (101, priced 10) and row 2 (103, 7.25) make 17.25; the copied cells are those of the last
// row pressed, and each drop counts one drag.
TEST_F(EntryWindowTest, DropAddsTheCopiedRowAndRecomputesTheTotal) {
    drop(0);
    drop(2);
    ASSERT_EQ(window->lines().recordCount(), 2);
    EXPECT_EQ(window->copiedCells(),
              (QStringList{QStringLiteral("103"), QStringLiteral("Glass chimney"), QStringLiteral("7.25")}));
    EXPECT_EQ(line(0, QStringLiteral("ProductID")), QStringLiteral("101"));
    EXPECT_EQ(line(0, QStringLiteral("Quantity")), QStringLiteral("1"));
    EXPECT_EQ(line(1, QStringLiteral("ProductName")), QStringLiteral("Glass chimney"));
    // Each new line takes the period from txtMonth and the date in ISO form.
    EXPECT_EQ(line(1, QStringLiteral("Period")), window->txtMonth->text());
    EXPECT_EQ(line(1, QStringLiteral("Date")), orv::today().toString(Qt::ISODate));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 17.25"));
    // The grid shows the lines it is bound to.
    EXPECT_EQ(window->dgrOrderDetails->model()->rowCount(), 2);
    EXPECT_EQ(window->dgrOrderDetails->cellText(1, 4), QStringLiteral("7.25"));
    EXPECT_EQ(ui.drags(), 2);
}

// Row 1 is priced 2.50; its second drop beeps once, shows kDuplicate and leaves the total, while
// another row still adds.
TEST_F(EntryWindowTest, DuplicateDropBeepsShowsTheMessageAndAddsNothing) {
    drop(1);
    drop(1);
    EXPECT_EQ(window->lines().recordCount(), 1);
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.texts(), QStringList{TestEntryWindow::kDuplicate});
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 2.50"));
    drop(0);
    EXPECT_EQ(window->lines().recordCount(), 2);
}

TEST_F(EntryWindowTest, PressOnHeadingOrEmptyGridCopiesNothingAndStartsNoDrag) {
    QHeaderView* heading = window->hfgProducts->horizontalHeader();
    QTest::mousePress(heading->viewport(), Qt::LeftButton, {}, QPoint(10, heading->height() / 2));
    // Below the last row.
    QTest::mousePress(window->hfgProducts->viewport(), Qt::LeftButton, {},
                      QPoint(5, window->hfgProducts->viewport()->height() - 2));
    EXPECT_EQ(ui.drags(), 0);
    EXPECT_TRUE(window->copiedCells().isEmpty());

    // An emptied pick grid starts no drag either, even at its top left.
    book.products.clear();
    window->hfgProducts->setRecordset(book.Get_Products());
    QTest::mousePress(window->hfgProducts->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(ui.drags(), 0);
}

// A right press starts the drag like a left one; row 1 is Wick.
TEST_F(EntryWindowTest, AnyMouseButtonStartsTheDrag) {
    const QRect cell = window->hfgProducts->visualRect(window->hfgProducts->model()->index(1, 0));
    QTest::mousePress(window->hfgProducts->viewport(), Qt::RightButton, {}, cell.center());
    EXPECT_EQ(ui.drags(), 1);
    EXPECT_EQ(window->copiedCells().value(1), QStringLiteral("Wick"));
}

TEST_F(EntryWindowTest, DragPictureTurnsToDropOverTheLineGridAndBack) {
    QStringList seen;
    bool cursorLoaded = false;
    // Runs while the drag is on: Enter over the line grid turns the picture to the drop one, Over
    // keeps it, Leave turns it back. Returning IgnoreAction is a release outside the line grid.
    ui.onDrag([&](QDrag* drag) {
        seen << window->hfgProducts->dragPicture();
        window->dgrOrderDetails_DragOver(LineGrid::DragState::Enter);
        seen << window->hfgProducts->dragPicture();
        cursorLoaded = !drag->dragCursor(Qt::CopyAction).isNull();
        window->dgrOrderDetails_DragOver(LineGrid::DragState::Over);
        seen << window->hfgProducts->dragPicture();
        window->dgrOrderDetails_DragOver(LineGrid::DragState::Leave);
        seen << window->hfgProducts->dragPicture();
        return Qt::IgnoreAction;
    });
    pressPick(0);
    EXPECT_EQ(seen, (QStringList{kDragPicture, kDropPicture, kDropPicture, kDragPicture}));
    EXPECT_TRUE(cursorLoaded) << "the pictures are copied beside the program";
    // A drag released outside the line grid adds nothing.
    EXPECT_EQ(window->lines().recordCount(), 0);
}

TEST_F(EntryWindowTest, MissingCursorPictureFallsBackToTheStandardCursor) {
    // A picture that cannot be loaded gives a null cursor; the drag then sets no cursor of its own
    // for copy or ignore, and the drop still adds its line.
    EXPECT_TRUE(loadCursorPicture(QStringLiteral("no-such-picture.ico")).isNull());
    bool fellBack = false;
    ui.onDrag([&](QDrag* drag) {
        window->hfgProducts->setDragPicture(QStringLiteral("no-such-picture.ico"));
        fellBack = drag->dragCursor(Qt::CopyAction).isNull() && drag->dragCursor(Qt::IgnoreAction).isNull();
        return Qt::IgnoreAction;
    });
    drop(0);
    EXPECT_TRUE(fellBack);
    EXPECT_EQ(window->lines().recordCount(), 1);
}

// Row 0 at quantity 3 makes 30, and the total 30 + 2.50 = 32.50.
TEST_F(EntryWindowTest, EditedCellIsWrittenAndTheTotalFollowsAfterTheEditorCloses) {
    drop(0);
    drop(1);
    bool insideEditor = false;
    // Records whether any message is shown while the grid is still editing.
    ui.onMessage([&](const RecordingUiServices::Message&) {
        insideEditor = insideEditor || window->dgrOrderDetails->isEditing();
    });
    editCell(0, 2, QStringLiteral("3"));
    EXPECT_EQ(line(0, QStringLiteral("Quantity")), QStringLiteral("3"));
    EXPECT_EQ(line(0, QStringLiteral("Amount")), QStringLiteral("30"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 32.50"));

    // A warning of the total comes once the edit is committed.
    editCell(1, 2, QStringLiteral("0"));
    // Quantity 0 on the Wick line warns kZeroQuantity only after the editor closed, and the total
    // drops to 30.00.
    EXPECT_EQ(ui.texts(), QStringList{TestEntryWindow::kZeroQuantity});
    EXPECT_FALSE(insideEditor);
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 30.00"));
}

// A quantity that is no number is refused; the cell keeps 1 and the single message names the
// field.
TEST_F(EntryWindowTest, BadCellValueIsRefusedAndTheCellKeepsItsValueOrWhatFits) {
    drop(0);
    editCell(0, 2, QStringLiteral("abc"));
    EXPECT_EQ(line(0, QStringLiteral("Quantity")), QStringLiteral("1"));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.lastText().contains(QStringLiteral("Quantity"))) << ui.lastText().toStdString();
    // Too long for the field: the keys past its width are refused with the
    // limit, and what fits is kept.
    editCell(0, 5, QStringLiteral("far too long a text"));
    // Descrip is 10 characters wide, so the first 10 of the text are kept.
    EXPECT_EQ(line(0, QStringLiteral("Descrip")), QStringLiteral("far too lo"));
    EXPECT_EQ(ui.messages().size(), 2u);
    EXPECT_TRUE(ui.lastText().endsWith(QStringLiteral("may have at most 10 characters")))
        << ui.lastText().toStdString();
    // An emptied number cell holds no value; the post then names it.
    editCell(0, 2, QString());
    // With the quantity null the total shows 0.00.
    EXPECT_TRUE(window->lines().valueAt(0, 2).isNull());
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.00"));
}

// ProductID (column 0) and Amount (column 4) are locked and setData on them is refused; Quantity
// (column 2) is editable, and no pick grid cell is.
TEST_F(EntryWindowTest, LockedColumnsRefuseEditing) {
    drop(0);
    const QAbstractItemModel* model = window->dgrOrderDetails->model();
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, 4)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(window->dgrOrderDetails->model()->setData(model->index(0, 4), QStringLiteral("99")));
    EXPECT_EQ(line(0, QStringLiteral("Amount")), QStringLiteral("10"));
    const QAbstractItemModel* pick = window->hfgProducts->model();
    EXPECT_FALSE(pick->flags(pick->index(0, 1)) & Qt::ItemIsEditable);
}

// Row 2 at 7.25 times -4 is -29.00; the minus goes before the dollar sign.
TEST_F(EntryWindowTest, NegativeTotalShowsALeadingMinus) {
    drop(2);
    editCell(0, 2, QStringLiteral("-4"));
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("-$ 29.00"));
}

// New empties the lines, grid, total and order number and keeps the employee and date; a second
// New on an empty document changes nothing.
TEST_F(EntryWindowTest, NewEmptiesTheDocumentAndKeepsEmployeeAndDate) {
    chooseEmployee();
    window->dtpOrder->setDate(QDate(2011, 2, 3));
    drop(0);
    window->txtOrderID->setText(QStringLiteral("5"));
    window->cmdNew->click();
    EXPECT_EQ(window->lines().recordCount(), 0);
    EXPECT_EQ(window->dgrOrderDetails->model()->rowCount(), 0);
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.00"));
    EXPECT_TRUE(window->txtOrderID->text().isEmpty());
    EXPECT_EQ(window->cboEmployee->currentText(), QStringLiteral("Ashdown, Mira"));
    EXPECT_EQ(window->dtpOrder->date(), QDate(2011, 2, 3));
    window->cmdNew->click();
    EXPECT_EQ(window->lines().recordCount(), 0);
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.00"));
}

// The book answers 42: the window shows kPosted with it, fills the order number and disables send
// and both grids, keeping the lines until New.
TEST_F(EntryWindowTest, SuccessfulPostShowsTheNumberAndLocksTheDocumentUntilNew) {
    chooseEmployee();
    drop(0);
    drop(1);
    window->cmdSend->click();
    ASSERT_EQ(book.postings.size(), 1u);
    EXPECT_EQ(book.postings[0].employeeId, Variant(std::int64_t(7)));
    EXPECT_EQ(book.postings[0].lines.size(), 2u);
    EXPECT_EQ(ui.texts(), QStringList{TestEntryWindow::kPosted + QStringLiteral("42")});
    EXPECT_EQ(window->txtOrderID->text(), QStringLiteral("42"));
    EXPECT_FALSE(window->cmdSend->isEnabled());
    EXPECT_FALSE(window->dgrOrderDetails->isEnabled());
    EXPECT_FALSE(window->hfgProducts->isEnabled());
    EXPECT_EQ(window->lines().recordCount(), 2);
    // Hourglass while posting, arrow afterwards.
    ASSERT_EQ(ui.pointers().size(), 2u);
    EXPECT_EQ(ui.pointers()[0].pointer, Pointer::Hourglass);
    EXPECT_EQ(ui.pointers()[1].pointer, Pointer::Arrow);
    EXPECT_EQ(book.productReads, 2); // the pick grid was read again

    window->cmdNew->click();
    EXPECT_TRUE(window->cmdSend->isEnabled());
    EXPECT_TRUE(window->dgrOrderDetails->isEnabled());
    EXPECT_TRUE(window->hfgProducts->isEnabled());
    EXPECT_TRUE(window->txtOrderID->text().isEmpty());
}

// The text the book answers instead of a number is shown as the failure under the app title, and
// the document stays editable with no order number.
TEST_F(EntryWindowTest, FailedPostShowsTheFailureTextAndKeepsTheDocumentEditable) {
    chooseEmployee();
    drop(0);
    book.answer = QStringLiteral("Error Entering Order");
    window->cmdSend->click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Error Entering Order")});
    EXPECT_EQ(ui.messages().back().title, kAppTitle);
    EXPECT_EQ(window->lines().recordCount(), 1);
    EXPECT_TRUE(window->cmdSend->isEnabled());
    EXPECT_TRUE(window->dgrOrderDetails->isEnabled());
    EXPECT_TRUE(window->txtOrderID->text().isEmpty());
    EXPECT_EQ(ui.pointers().back().pointer, Pointer::Arrow);

    // The fake keeps each send, the failed one too, so the successful second send makes two
    // postings and shows 43.
    book.answer = QStringLiteral("43");
    window->cmdSend->click();
    EXPECT_EQ(book.postings.size(), 2u);
    EXPECT_EQ(window->txtOrderID->text(), QStringLiteral("43"));
}

// With nothing chosen the employee check comes first and takes the focus; with an employee, an
// empty document is refused next.
TEST_F(EntryWindowTest, PostChecksRunInOrderAndStopAtTheFirstFailure) {
    window->cmdSend->click();
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Specify Employee Name")});
    EXPECT_EQ(window->focusWidget(), window->cboEmployee);

    chooseEmployee();
    window->cmdSend->click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("No items listed in Order Listbox!"));

    drop(0);
    drop(1);
    editCell(0, 2, QStringLiteral("500"));
    editCell(1, 2, QString());
    ui.clear();
    window->cmdSend->click();
    // The first line only warns; the second stops the post.
    EXPECT_EQ(ui.texts(), (QStringList{TestEntryWindow::kLargeQuantity, QStringLiteral("Specify Quantity")}));
    EXPECT_TRUE(book.postings.empty());
    EXPECT_TRUE(ui.pointers().empty());
}

// A typed name of no employee is refused with kSpecifyEmployee before anything is sent, leaving
// send enabled and the focus in the list.
TEST_F(EntryWindowTest, TypedNameOfNoEmployeeStopsThePostWithTheWindowsMessage) {
    window->cboEmployee->setEditText(QStringLiteral("Nobody, Here"));
    drop(0);
    window->cmdSend->click();
    EXPECT_TRUE(book.postings.empty());
    EXPECT_EQ(ui.texts(), QStringList{TestEntryWindow::kSpecifyEmployee});
    EXPECT_TRUE(window->cmdSend->isEnabled());
    EXPECT_TRUE(window->cboEmployee->isAncestorOf(window->focusWidget()));
    EXPECT_TRUE(ui.pointers().empty()) << "refused before anything is sent";
}

// In the default period mode the picker sets the month and year boxes, and each dropped line takes
// them with the date.
TEST_F(EntryWindowTest, PeriodBoxesFollowThePicker) {
    window->dtpOrder->setDate(QDate(2012, 11, 30));
    EXPECT_EQ(window->txtMonth->text(), QStringLiteral("11"));
    EXPECT_EQ(window->txtYear->text(), QStringLiteral("2012"));
    drop(0);
    EXPECT_EQ(line(0, QStringLiteral("Period")), QStringLiteral("11"));
    EXPECT_EQ(line(0, QStringLiteral("Year")), QStringLiteral("2012"));
    EXPECT_EQ(line(0, QStringLiteral("Date")), QStringLiteral("2012-11-30"));
    // The month box always shows the picker's month.
    window->txtMonth->setText(QStringLiteral("3"));
    EXPECT_EQ(window->txtMonth->text(), QStringLiteral("11"));
    EXPECT_TRUE(window->txtMonth->isReadOnly());
}

// In Typed mode the boxes get today's month and year at load and the picker no longer moves them.
TEST_F(EntryWindowTest, TypedPeriodBoxesAreSetAtLoadOnlyAndAPostNeedsAWholeYearAndMonth) {
    TestEntryWindow typed(TestEntryWindow::Period::Typed);
    typed.setAttribute(Qt::WA_DeleteOnClose, false);
    typed.load();
    typed.show();
    EXPECT_EQ(typed.txtMonth->text(), QString::number(orv::today().month()));
    EXPECT_EQ(typed.txtYear->text(), QString::number(orv::today().year()));
    typed.dtpOrder->setDate(orv::today().addMonths(-3));
    EXPECT_EQ(typed.txtMonth->text(), QString::number(orv::today().month())) << "the picker leaves them be";

    dropPickRow(typed, 0);
    // The year is checked before the employee and the lines: 1899 is refused with no employee
    // chosen.
    typed.txtYear->setText(QStringLiteral("1899"));
    typed.cmdSend->click();
    EXPECT_EQ(ui.lastText(), TestEntryWindow::kYearInvalid) << "before the employee and the lines";
    typed.cboEmployee->setCurrentIndex(0);
    // Each row gives a year, a month, the expected message and the box that must take focus with
    // its whole text selected: 1899 and 3000 are out of range, 20x1, 5.5 and an empty month are
    // not whole numbers, 0 and 13 are no month.
    const std::vector<std::tuple<const char*, const char*, QString, QLineEdit*>> refused{
        {"1899", "5", TestEntryWindow::kYearInvalid, typed.txtYear},
        {"3000", "5", TestEntryWindow::kYearInvalid, typed.txtYear},
        {"20x1", "5", TestEntryWindow::kYearInvalid, typed.txtYear},
        {"2011", "0", TestEntryWindow::kMonthInvalid, typed.txtMonth},
        {"2011", "13", TestEntryWindow::kMonthInvalid, typed.txtMonth},
        {"2011", "5.5", TestEntryWindow::kMonthInvalid, typed.txtMonth},
        {"2011", "", TestEntryWindow::kMonthInvalid, typed.txtMonth}};
    for (const auto& [year, month, message, box] : refused) {
        typed.txtYear->setText(QString::fromLatin1(year));
        typed.txtMonth->setText(QString::fromLatin1(month));
        typed.cmdSend->click();
        EXPECT_EQ(ui.lastText(), message) << year << "/" << month;
        EXPECT_EQ(typed.focusWidget(), box);
        EXPECT_EQ(box->selectedText(), box->text());
    }
    EXPECT_TRUE(book.postings.empty());
    // 2999 and 12 pass, so the post goes through.
    typed.txtYear->setText(QStringLiteral("2999"));
    typed.txtMonth->setText(QStringLiteral("12"));
    typed.cmdSend->click();
    EXPECT_EQ(book.postings.size(), 1u);
}

} // namespace

// The texts the frame takes from the windows' design, written out once: a
// mistyped one fails here, although the behaviour tests read the same table.
// The frame's own sentences (a line or a total too large to keep) are read
// where the clerk meets them.
TEST(EntryWindowTexts, TheTextsFromTheDesignAreAsWritten) {
    // Each key is read from the shared table through textOf and compared with the text written
    // here.
    const PinnedText design[] = {
        {"Image1", "Left click mouse on a row and drag to bottom"},  {"NoTotal", "$ 0.00"},
        {"NoEmployee", " No records was found in Employees Table "}, {"ItemExists", "Item already exists!"},
        {"NoLines", "No items listed in the order detail section!"},
    };
    for (const PinnedText& text : design)
        EXPECT_EQ(EntryWindow::kSharedText.textOf(qtext(text.key)), qtext(text.text)) << text.key;
}

// Column 0 is set to merge before any result, and the setting holds for each new recordset.
TEST(PickGridMerging, EqualNeighboursOfAMergedColumnShowAsOneCellInEveryResult) {
    const auto result = [](std::vector<const char*> categories) {
        std::vector<std::vector<Variant>> rows;
        for (const char* c : categories)
            rows.push_back({Variant(QString::fromLatin1(c)), Variant(QStringLiteral("item"))});
        return Recordset::detached({{QStringLiteral("Category")}, {QStringLiteral("Item Code")}},
                                   std::move(rows));
    };
    PickGrid pick;
    pick.mergeEqualNeighbours(0);
    // GEN GEN TOOLS GEN: the first two merge into a span of 2, and the last GEN stays apart from
    // them.
    pick.setRecordset(result({"GEN", "GEN", "TOOLS", "GEN"}));
    EXPECT_EQ(pick.rowSpan(0, 0), 2);
    EXPECT_EQ(pick.rowSpan(2, 0), 1) << "only neighbours merge";
    EXPECT_EQ(pick.rowSpan(3, 0), 1);
    EXPECT_EQ(pick.rowSpan(0, 1), 1) << "other columns stay apart";
    // TOOLS GEN GEN GEN: rows 1 to 3 merge into a span of 3.
    pick.setRecordset(result({"TOOLS", "GEN", "GEN", "GEN"}));
    EXPECT_EQ(pick.rowSpan(0, 0), 1);
    EXPECT_EQ(pick.rowSpan(1, 0), 3) << "a new result is merged too";
}
