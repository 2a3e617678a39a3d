#include "LineGrid.h"

#include "GridLook.h"
#include "PickGrid.h"
#include "uicore/Controls.h"
#include "uicore/ScreenUnits.h"
#include "uicore/UiServices.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

namespace orv {

namespace {

// A text cell's editor takes no more characters than its field keeps: a key
// past the limit is refused with the limit, as the boxes refuse it, so what
// was typed is never thrown away whole when the edit ends.
class LimitedCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        const auto* model = qobject_cast<const RecordsetModel*>(index.model());
        if (!model || index.column() >= model->recordset().fieldCount())
            return editor;
        const FieldInfo& field = model->recordset().field(index.column());
        // Told as a cell's other refusals are: "Line 1, Description ...".
        if (field.type == DataType::Text && field.size > 0)
            limitLength(
                editor, field.size,
                QStringLiteral("Line %1, %2")
                    .arg(index.row() + 1)
                    .arg(model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString()));
        return editor;
    }
};

} // namespace

LineGrid::LineGrid(QWidget* parent) : QTableView(parent), m_model(new RecordsetModel(this)) {
    m_model->setEditable(true);
    m_model->useCaptions();
    setModel(m_model);
    setItemDelegate(new LimitedCells(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
    setDropIndicatorShown(false);
    // Queued: the editor has closed and the value is in the record set
    // before the window reacts (a message box must not open inside it).
    connect(m_model, &RecordsetModel::edited, this, &LineGrid::afterEdit, Qt::QueuedConnection);
    auto* remove = new QAction(QStringLiteral("Delete Line"), this);
    remove->setObjectName(QStringLiteral("actDeleteLine"));
    connect(remove, &QAction::triggered, this, &LineGrid::askRemoval);
    addAction(remove);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    keepReadable(this);
    viewport()->installEventFilter(this); // to see each cell editor as it opens
    connect(
        m_model, &RecordsetModel::refused, this,
        [](const QString& reason) { UiServices::current().message(reason); }, Qt::QueuedConnection);
}

void LineGrid::bind(const Recordset& lines) {
    std::vector<int> widths;
    for (int c = 0; c < m_model->columnCount(); ++c) {
        widths.push_back(columnWidth(c));
    }
    m_model->setRecordset(lines);
    for (int c = 0; c < static_cast<int>(widths.size()) && c < m_model->columnCount(); ++c) {
        setColumnWidth(c, widths[static_cast<size_t>(c)]);
    }
    widenColumnsToFit(this);
}

void LineGrid::setColumnWidthsTwips(const std::vector<int>& widths) {
    for (int c = 0; c < static_cast<int>(widths.size()); ++c) {
        // A width of 0 keeps the grid's own default for that column.
        if (widths[static_cast<size_t>(c)] > 0)
            setColumnWidth(c, twipsToPixels(widths[static_cast<size_t>(c)], this));
    }
    widenColumnsToFit(this);
}

void LineGrid::setHeadings(std::function<QString(const QString&)> own) {
    m_model->useCaptions(std::move(own));
    widenColumnsToFit(this);
}

void LineGrid::selectLine(int row) {
    const int column = std::max(currentIndex().column(), 0);
    setCurrentIndex(m_model->index(row, column));
}

void LineGrid::askRemoval() {
    if (currentIndex().isValid() && !isEditing())
        emit removeAsked(currentIndex().row());
}

void LineGrid::keyPressEvent(QKeyEvent* event) {
    // Delete removes the line; it never opens a cell editor.
    if (event->key() == Qt::Key_Delete && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        askRemoval();
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool LineGrid::atEdge(bool next) const {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return false;
    const QHeaderView* columns = horizontalHeader();
    int visual = columns->visualIndex(current.column());
    const int step = next ? 1 : -1;
    for (visual += step; visual >= 0 && visual < columns->count(); visual += step)
        if (!columns->isSectionHidden(columns->logicalIndex(visual)))
            return false;
    return next ? current.row() == m_model->rowCount() - 1 : current.row() == 0;
}

bool LineGrid::focusNextPrevChild(bool next) {
    // Tab from the last cell goes on to the next box instead of round to the first cell.
    if (atEdge(next) && !isEditing())
        return QWidget::focusNextPrevChild(next);
    return QTableView::focusNextPrevChild(next);
}

void LineGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool within = std::exchange(m_withinGrid, false);
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    if (within || !(next || hint == QAbstractItemDelegate::EditPreviousItem) || !atEdge(next)) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Tab in the editor of the last cell: the edit is kept and the focus moves on.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    QWidget::focusNextPrevChild(next);
}

bool LineGrid::eventFilter(QObject* watched, QEvent* event) {
    if (watched == viewport() && event->type() == QEvent::ChildPolished) {
        // A cell editor is polished as it shows, after the delegate took its
        // keys: installed now, this filter sees Tab before the delegate does.
        if (auto* editor = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            editor->installEventFilter(this);
    } else if (event->type() == QEvent::KeyPress && watched != viewport()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            m_withinGrid = (key->modifiers() & Qt::ControlModifier) != 0;
    }
    return QTableView::eventFilter(watched, event);
}

bool LineGrid::acceptsDrag(const QDropEvent* event) const {
    const auto* source = qobject_cast<const PickGrid*>(event->source());
    return source && source->window() == window() && event->mimeData()->hasFormat(PickGrid::kMimeType) &&
           isEnabled();
}

void LineGrid::dragEnterEvent(QDragEnterEvent* event) {
    if (!acceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit dragOver(DragState::Enter);
}

void LineGrid::dragMoveEvent(QDragMoveEvent* event) {
    if (!acceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit dragOver(DragState::Over);
}

void LineGrid::dragLeaveEvent(QDragLeaveEvent* event) {
    event->accept();
    emit dragOver(DragState::Leave);
}

void LineGrid::dropEvent(QDropEvent* event) {
    if (!acceptsDrag(event)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit dropped();
}

} // namespace orv
