#pragma once

#include "ui/RecordsetModel.h"

#include <QTableView>
#include <functional>
#include <vector>

namespace orv {

// The line grid (dgrOrderDetails): bound to the window's line record set.
// The clerk edits the cells that are not locked; each edit is converted to the
// field's type and written into the record set, or refused with a message
// leaving the cell as it was. After an edit has been committed the grid
// reports it (afterEdit), once the editor is gone, so that whatever the window
// then shows never runs inside the editor. Drags from the pick grid of the
// same window are reported as they enter, leave and drop. Delete (the key,
// or the entry of the grid's context menu) asks for the current line to be
// removed; the grid offers no other change of the set of lines. Tab walks
// the cells and, from the last cell of the last line (Shift+Tab: the first
// of the first), leaves the grid for the next box; Ctrl+Tab and the arrows
// move within the grid only.
class LineGrid : public QTableView {
    Q_OBJECT
public:
    enum class DragState { Enter, Leave, Over };

    explicit LineGrid(QWidget* parent = nullptr);

    // Binds the grid to a record set (again).
    void bind(const Recordset& lines);
    const Recordset& recordset() const { return m_model->recordset(); }
    RecordsetModel* recordsetModel() const { return m_model; }
    // Widths of columns 0, 1, ... in twips; 0 keeps the default width.
    void setColumnWidthsTwips(const std::vector<int>& widths);
    // Heads a line field with the caption `own` gives it (empty: the clerk's
    // usual words for it).
    void setHeadings(std::function<QString(const QString&)> own);
    void setLockedColumns(std::set<int> columns) { m_model->setLockedColumns(std::move(columns)); }
    // The text a cell shows.
    QString cellText(int row, int column) const { return m_model->cellText(row, column); }
    // Makes a line the grid's current row (in the column that is current),
    // without taking the focus.
    void selectLine(int row);
    // Whether a cell editor is open.
    bool isEditing() const { return state() == QAbstractItemView::EditingState; }

signals:
    // A cell edit was committed (the column edited).
    void afterEdit(int column);
    void dragOver(orv::LineGrid::DragState state);
    void dropped();
    // The clerk asked for a line to be removed (its row).
    void removeAsked(int row);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether the current cell is the grid's last (next) or first cell.
    bool atEdge(bool next) const;
    bool m_withinGrid = false; // the editor was closed by Ctrl+Tab
    RecordsetModel* m_model;
    void askRemoval();
    bool acceptsDrag(const QDropEvent* event) const;
};

} // namespace orv
