// What the grids do for the clerk who reads them: no column narrower than
// its heading or its widest value, however narrow the window declared it,
// a long pick list searched by typing the start of its first column, and
// Tab that walks a line grid's cells and leaves it from the last.
#include "support/gui/UiTest.h"
#include "ui/RecordFields.h"
#include "ui/lines/LineGrid.h"
#include "ui/lines/PickGrid.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace orv;

namespace {

class GridReadingTest : public test::UiTest {};

// Items a page of 50 at a time: A0000..A0049, then B0000..B0049, then C...
Recordset itemPage(char letter) {
    std::vector<std::vector<Variant>> rows;
    for (int n = 0; n < 50; ++n)
        rows.push_back(
            {Variant(QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(n, 4, 10, QLatin1Char('0'))),
             Variant(std::int32_t{n})});
    return Recordset::detached(
        {{QStringLiteral("Product_No"), DataType::Text}, {QStringLiteral("Qty"), DataType::Integer}},
        std::move(rows));
}

} // namespace

TEST_F(GridReadingTest, AColumnIsAtLeastAsWideAsItsHeadingItsValuesAndAnyDate) {
    LineGrid grid;
    grid.resize(600, 300);
    grid.show();
    Recordset lines = buildRecord({{QStringLiteral("Product_No"), DataType::Text, 40},
                                   {QStringLiteral("Qty_Order"), DataType::Integer},
                                   {QStringLiteral("Date"), DataType::Date}},
                                  false);
    grid.bind(lines);
    grid.setColumnWidthsTwips({150, 150, 150}); // ten pixels each, as a window might declare
    const QHeaderView* heading = grid.horizontalHeader();
    const int dateWidth = grid.fontMetrics().horizontalAdvance(Variant(QDate(2026, 12, 28)).toString());
    for (int column = 0; column < 3; ++column)
        EXPECT_GE(grid.columnWidth(column), heading->sectionSizeHint(column)) << column;
    EXPECT_GT(grid.columnWidth(2), dateWidth) << "a date column fits a date before any line shows one";

    // A line of a long item code widens its column as it is added.
    const int before = grid.columnWidth(0);
    lines.addNew();
    lines.setValue(QStringLiteral("Product_No"), Variant(QStringLiteral("WIDGET-PLATE-STAINLESS-0001")));
    lines.setValue(QStringLiteral("Qty_Order"), Variant(std::int32_t{1}));
    lines.setValue(QStringLiteral("Date"), Variant(QDate(2026, 12, 12)));
    lines.update();
    EXPECT_GT(grid.columnWidth(0), before);
    EXPECT_GT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(grid.cellText(0, 0)));
    // A narrower width is never taken back where it was wider.
    grid.setColumnWidth(1, 300);
    grid.bind(lines);
    EXPECT_EQ(grid.columnWidth(1), 300);
}

TEST_F(GridReadingTest, TypingMovesToTheFirstRowStartingWithItReadingOnThroughALongList) {
    PickGrid grid;
    grid.resize(400, 300);
    grid.show();
    char next = 'B';
    grid.setRecordset(itemPage('A'), [&next] { return next <= 'F' ? itemPage(next++) : Recordset(); });
    grid.setFocus();
    ASSERT_EQ(grid.rows(), 50);

    QTest::keyClicks(&grid, QStringLiteral("c001"));
    ASSERT_TRUE(grid.currentIndex().isValid());
    EXPECT_EQ(grid.cellText(grid.currentIndex().row(), 0), QStringLiteral("C0010"))
        << "the first row starting with what was typed, case aside, in the pages read on to";
    EXPECT_LT(grid.rows(), 300) << "the list is read on only as far as the row found";
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(grid.currentIndex().row(), {}));

    // Nothing starts so: the grid stays on the row it was on.
    QTest::keyClick(&grid, Qt::Key_Z);
    EXPECT_EQ(grid.cellText(grid.currentIndex().row(), 0), QStringLiteral("C0010"));
}

TEST_F(GridReadingTest, TabWalksTheLineCellsAndLeavesFromTheLastCtrlTabStaysWithin) {
    QWidget page;
    auto* before = new QLineEdit(&page);
    auto* grid = new LineGrid(&page);
    auto* after = new QLineEdit(&page);
    auto* column = new QVBoxLayout(&page);
    for (QWidget* w :
         {static_cast<QWidget*>(before), static_cast<QWidget*>(grid), static_cast<QWidget*>(after)})
        column->addWidget(w);
    page.show();
    QApplication::setActiveWindow(&page);
    Recordset lines = buildRecord(
        {{QStringLiteral("Item"), DataType::Text, 10}, {QStringLiteral("Qty"), DataType::Integer}}, false);
    for (int n = 0; n < 2; ++n) {
        lines.addNew();
        lines.update();
    }
    grid->bind(lines);
    const auto at = [grid](int row, int col) {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, col));
    };

    at(0, 1);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 0)) << "Tab walks on to the next line";
    EXPECT_TRUE(grid->hasFocus());
    at(1, 1);
    QTest::keyClick(grid, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_TRUE(grid->hasFocus()) << "Ctrl+Tab stays in the grid";
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 0));
    at(1, 1);
    QTest::keyClick(grid, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus()) << "Tab from the last cell goes to the next box";
    at(0, 0);
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus()) << "Shift+Tab from the first cell goes to the box before";

    // Typing into the last cell, Tab keeps what was typed and leaves.
    at(1, 1);
    QTest::keyClicks(grid, QStringLiteral("4"));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("4"));
    at(1, 1);
    QTest::keyClicks(grid, QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid->hasFocus() || grid->isEditing()) << "Ctrl+Tab in an editor stays in the grid";
    EXPECT_EQ(grid->cellText(1, 1), QStringLiteral("5"));
}
