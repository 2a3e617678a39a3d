/*
 * Shows the rows a document can take in a read-only grid with one row selected, and reports
 * presses and Enter as row choices through rowPressed and rowEntered. Further rows come from the
 * function given with each result. Columns named for merging show runs of equal text as one cell,
 * redone at each result and each page read. A row drag carries an empty payload of kMimeType; the
 * line grid accepts it by that format and its source.
 */
#include "PickGrid.h"

#include "GridLook.h"
#include "ui/CursorPictures.h"
#include "uicore/ScreenUnits.h"
#include "uicore/UiServices.h"

#include <QApplication>
#include <QDrag>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace orv {

const QString PickGrid::kMimeType = QStringLiteral("application/x-orvanwise-pick-row");

PickGrid::PickGrid(QWidget* parent)
    : QTableView(parent), m_model(new RecordsetModel(this)), m_dragPicture(kDragPicture) {
    setModel(m_model);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the grid instead of walking its cells
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The view's own drag is off; a drag starts only through startRowDrag.
    setDragEnabled(false);
    verticalHeader()->setVisible(false);
    horizontalHeader()->setHighlightSections(false);
    keepReadable(this);
    // Rows read as the grid is scrolled join the equal neighbours above them.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        if (!m_merged.empty())
            mergeRows();
    });
}

void PickGrid::setRecordset(const Recordset& rows, std::function<Recordset()> more) {
    // Widths survive a new result: the windows set them once for the grid.
    std::vector<int> widths;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        widths.push_back(columnWidth(c));
    }
    m_model->setRecordset(rows);
    m_model->setMore(std::move(more));
    for (int c = 0; c < static_cast<int>(widths.size()) && c < m_model->columnCount(); ++c) {
        setColumnWidth(c, widths[static_cast<size_t>(c)]);
    }
    mergeRows();
    widenColumnsToFit(this);
}

void PickGrid::mergeEqualNeighbours(int column) {
    m_merged.push_back(column);
    mergeRows();
}

void PickGrid::mergeRows() {
    clearSpans();
    for (int column : m_merged) {
        if (column >= m_model->columnCount())
            continue;
        // Each merged column is walked in runs of equal shown text: texts A, A, B span rows 0 and
        // 1 and leave row 2 alone. A column beyond the model's is skipped, so a merge asked for
        // early waits for that column.
        for (int first = 0; first < rows();) {
            int next = first + 1;
            while (next < rows() && cellText(next, column) == cellText(first, column))
                ++next;
            if (next - first > 1)
                setSpan(first, column, next - first, 1);
            first = next;
        }
    }
}

void PickGrid::setColumnWidthsTwips(const std::vector<int>& widths) {
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        setColumnWidth(c, twipsToPixels(widths[static_cast<size_t>(c)], this));
    }
    // A width under what the heading or the values need is raised again here.
    widenColumnsToFit(this);
}

void PickGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex pressed = indexAt(event->position().toPoint());
    if (!pressed.isValid()) {
        QTableView::mousePressEvent(event);
        return;
    }
    // A press on a cell skips the view's own press handling: focus, current cell and row selection
    // are set here, then the row is reported.
    event->accept();
    setFocus(Qt::MouseFocusReason);
    setCurrentIndex(pressed);
    selectRow(pressed.row());
    emit rowPressed(pressed.row());
}

void PickGrid::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && currentIndex().isValid()) {
        event->accept();
        emit rowEntered(currentIndex().row());
        return;
    }
    QTableView::keyPressEvent(event);
}

void PickGrid::keyboardSearch(const QString& typed) {
    if (typed.isEmpty())
        return;
    // Keys typed within the platform's keyboard interval add to the search text, and a longer
    // pause starts it afresh: a then b quickly seek "ab", with a pause between them only "b".
    if (!m_lastKey.isValid() || m_lastKey.elapsed() > QApplication::keyboardInputInterval())
        m_typed.clear();
    m_lastKey.start();
    m_typed += typed;
    // The search runs over column 0 from the first row, case ignored, reading further pages at the
    // end of the rows read until one matches or none remain.
    for (int row = 0;; ++row) {
        if (row == rows()) {
            // The rows not yet read may hold it.
            if (!m_model->canFetchMore({}))
                return;
            m_model->fetchMore({});
            if (row == rows())
                return;
        }
        if (cellText(row, 0).startsWith(m_typed, Qt::CaseInsensitive)) {
            const QModelIndex found = m_model->index(row, 0);
            setCurrentIndex(found);
            selectRow(row);
            scrollTo(found, QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void PickGrid::startRowDrag() {
    // Only one drag runs at a time; m_drag also lets setDragPicture change the cursor while the
    // drag lasts.
    if (m_drag) {
        return;
    }
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setData(kMimeType, QByteArray());
    drag->setMimeData(mime);
    m_drag = drag;
    // Each drag starts with the kDragPicture picture, whatever an earlier drag was set to.
    setDragPicture(kDragPicture);
    UiServices::current().runDrag(drag);
    if (m_drag) {
        m_drag->deleteLater();
    }
    m_drag = nullptr;
}

void PickGrid::setDragPicture(const QString& fileName) {
    m_dragPicture = fileName;
    if (!m_drag) {
        return;
    }
    // The picture is read at every change; a missing file leaves the
    // standard drag cursor.
    const QPixmap picture = loadCursorPicture(fileName);
    for (Qt::DropAction action : {Qt::CopyAction, Qt::MoveAction, Qt::LinkAction, Qt::IgnoreAction}) {
        m_drag->setDragCursor(picture, action);
    }
}

} // namespace orv
