#include "GridLook.h"

#include "ui/RecordsetModel.h"

#include <QDate>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>
#include <algorithm>

namespace orv {

namespace {

// The room above and below a line's text, together (pixels).
constexpr int kLineRoom = 6;

// The widest date the books show: two-digit month and day.
int dateWidth(const QTableView* grid) {
    static const QString widest = Variant(QDate(2028, 12, 28)).toString();
    // A cell's text stands between the delegate's margins, as a value's hint has them.
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    return grid->fontMetrics().horizontalAdvance(widest) + margins + 1;
}

} // namespace

void widenColumnsToFit(QTableView* grid) {
    const auto* model = qobject_cast<const RecordsetModel*>(grid->model());
    if (!model)
        return;
    const QHeaderView* heading = grid->horizontalHeader();
    const QAbstractItemView* cells = grid; // the table keeps its hint of a column's values protected
    const Recordset& rows = model->recordset();
    for (int column = 0; column < model->columnCount(); ++column) {
        int needed = std::max(heading->sectionSizeHint(column), cells->sizeHintForColumn(column));
        if (column < rows.fieldCount() && rows.field(column).type == DataType::Date)
            needed = std::max(needed, dateWidth(grid));
        if (grid->columnWidth(column) < needed)
            grid->setColumnWidth(column, needed);
    }
}

void keepReadable(QTableView* grid) {
    QHeaderView* lines = grid->verticalHeader();
    const int lineHeight = grid->fontMetrics().height() + kLineRoom;
    lines->setMinimumSectionSize(lineHeight);
    lines->setDefaultSectionSize(lineHeight);
    QAbstractItemModel* model = grid->model();
    const auto widen = [grid] { widenColumnsToFit(grid); };
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, widen);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, widen);
    QObject::connect(model, &QAbstractItemModel::dataChanged, grid, widen);
    QObject::connect(model, &QAbstractItemModel::headerDataChanged, grid, widen);
}

} // namespace orv
