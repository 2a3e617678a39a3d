// The declared layout of the entry windows (EntryWindow::layOut).
#include "EntryWindow.h"

#include "uicore/Controls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace orv {

namespace {

using Texts = std::vector<std::span<const PinnedText>>;

// The rows a block shows one under the other before it folds into another
// column, and the room between such columns (pixels).
constexpr int kRowsPerColumn = 4;
constexpr int kColumnGap = 12;

// The longest values of the book's kinds, in the box's own font: a name (of a
// party, bank, employee or shipper, or an address) of 30 characters, a code
// or number of 12, an amount up to the billions. A date box is as wide as its
// date already.
constexpr int kNameLength = 30;
constexpr int kCodeLength = 12;
const QString kLongestAmount = QStringLiteral("-$ 999,999,999.99");

// Keeps a box at least as wide as the longest value of the kind it shows, so
// that the layout never squeezes it below that: a list shows names, a box
// aligned right an amount, a box marked kShowsName a name, any other box a
// code (no longer than its typing limit).
void holdLongestValue(QWidget* control, bool amount) {
    const QFontMetrics metrics(control->font());
    const auto sample = [&metrics](int length) {
        return metrics.horizontalAdvance(QString(length, QLatin1Char('n')));
    };
    if (auto* list = qobject_cast<QComboBox*>(control)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        const QSize text(sample(kNameLength), metrics.height());
        list->setMinimumWidth(
            list->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, list).width());
        return;
    }
    auto* box = qobject_cast<QLineEdit*>(control);
    if (!box)
        return;
    int text = sample(std::min(box->maxLength(), kCodeLength));
    if (amount)
        text = metrics.horizontalAdvance(kLongestAmount);
    else if (box->property(kShowsName).toBool())
        text = sample(kNameLength);
    // A box's own hint is 17 x-widths of text and its margins.
    const int margins = box->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    box->setMinimumWidth(text + margins);
}

// The text of a key: the first table's that has one.
QString textIn(const Texts& texts, const QString& key) {
    for (std::span<const PinnedText> table : texts)
        for (const PinnedText& pinned : table)
            if (qtext(pinned.key) == key)
                return qtext(pinned.text);
    return {};
}

// Builds the bands of a declaration on a page, top to bottom, keeping the
// controls in the order the declaration names them.
class LayoutBuilder {
public:
    LayoutBuilder(QWidget* window, Texts texts)
        : m_window(window), m_texts(std::move(texts)), m_owned(std::make_unique<QWidget>()),
          m_page(m_owned.get()), m_column(new QVBoxLayout(m_page)) {}

    // The page, handed over once every band stands on it; a declaration that
    // fails half way leaves nothing behind.
    QWidget* takePage() { return m_owned.release(); }
    const QList<QWidget*>& stops() const { return m_stops; }

    void band(std::initializer_list<const char*> band) {
        if (band.size() == 1) {
            addBlock(*band.begin(), m_column);
            return;
        }
        auto* side = new QHBoxLayout;
        m_column->addLayout(side);
        for (const char* block : band) {
            if (QLatin1String(block) == QLatin1String("|"))
                side->addStretch(1);
            else
                addBlock(block, side);
        }
    }

    // Hides the window's controls the declaration did not name (those still
    // its own children once every named one stands on the page).
    void hideTheRest() const {
        for (QWidget* child : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->objectName().isEmpty())
                child->hide();
    }

private:
    // A block: rows parted by "/", names by blanks, "Frame:" before them
    // naming its frame. One row outside a frame runs across its room, "|"
    // putting what follows at the right; other blocks are grids whose
    // captions and boxes stand in columns.
    void addBlock(const QString& declared, QBoxLayout* into) {
        QString rows = declared;
        QString frameName;
        if (const int colon = rows.indexOf(QLatin1Char(':')); colon > 0) {
            frameName = rows.left(colon).trimmed();
            rows = rows.mid(colon + 1);
        }
        const QStringList lines = rows.split(QLatin1Char('/'));
        if (frameName.isEmpty() && lines.size() == 1) {
            addRow(names(lines.first()), into);
            return;
        }
        // A block of more rows than a column holds is folded into columns
        // side by side, read down each in turn, so that a party's boxes take
        // a band of the window and leave the rest to its grids.
        const auto count = static_cast<int>(lines.size());
        const int folds = (count + kRowsPerColumn - 1) / kRowsPerColumn;
        const int perColumn = (count + folds - 1) / folds;
        auto grid = std::make_unique<QGridLayout>();
        int first = 0; // the first grid column of this column of rows
        int width = 0; // the grid columns its rows take
        for (int row = 0; row < count; ++row) {
            if (row > 0 && row % perColumn == 0) {
                grid->setColumnMinimumWidth(first + width, kColumnGap);
                first += width + 1;
                width = 0;
            }
            int column = first;
            for (const QString& name : names(lines[row]))
                for (QWidget* cell : cells(name, true))
                    grid->addWidget(cell, row % perColumn, column++);
            width = std::max(width, column - first);
        }
        grid->setRowStretch(perColumn, 1);
        if (frameName.isEmpty()) {
            into->addLayout(grid.release());
            return;
        }
        auto* frame = makeControl<QGroupBox>(m_page, frameName);
        frame->setLayout(grid.release());
        into->addWidget(frame);
    }

    // A row across its room; a grid it names stands under it, across the
    // page, its caption in its place in the row.
    void addRow(const QStringList& row, QBoxLayout* into) {
        auto line = std::make_unique<QHBoxLayout>();
        QList<QWidget*> grids;
        bool right = false;
        int widgets = 0;
        for (const QString& name : row) {
            if (name == QLatin1String("|")) {
                line->addStretch(1);
                right = true;
                continue;
            }
            for (QWidget* cell : cells(name, false)) {
                if (qobject_cast<QAbstractItemView*>(cell)) {
                    grids << cell;
                } else {
                    line->addWidget(cell);
                    ++widgets;
                }
            }
        }
        if (!right)
            line->addStretch(1);
        if (widgets > 0)
            into->addLayout(line.release());
        for (QWidget* grid : grids) {
            into->addWidget(grid, 1);
            m_stops << grid;
        }
    }

    static QStringList names(const QString& row) {
        static const QRegularExpression blanks(QStringLiteral("\\s+"));
        return row.split(blanks, Qt::SkipEmptyParts);
    }

    // A name's cells: its caption where it takes one, then the control (a
    // grid's caption alone where `inGrid` is false: the row places the grid).
    QList<QWidget*> cells(QString name, bool inGrid) {
        const bool alignRight = name.startsWith(QLatin1Char('>'));
        if (alignRight)
            name.remove(0, 1);
        QWidget* control = m_window->findChild<QWidget*>(name);
        const QString caption = textIn(m_texts, name);
        if (!control && caption.isEmpty())
            throw std::logic_error("the layout names no control: " + name.toStdString());
        if (!control) {
            // A caption standing alone.
            auto* label = makeControl<QLabel>(m_page, name);
            label->setText(caption);
            return {label};
        }
        if (auto* box = qobject_cast<QLineEdit*>(control); box && alignRight)
            box->setAlignment(Qt::AlignRight);
        holdLongestValue(control, alignRight);
        const bool isGrid = qobject_cast<QAbstractItemView*>(control) != nullptr;
        if (isGrid && inGrid)
            throw std::logic_error("a grid stands in a row of its own: " + name.toStdString());
        if (!isGrid)
            m_stops << control;
        const bool ownCaption = qobject_cast<QAbstractButton*>(control) || qobject_cast<QLabel*>(control) ||
                                qobject_cast<QGroupBox*>(control);
        if (ownCaption || caption.isEmpty())
            return {control};
        auto* label = new QLabel(caption, m_page);
        label->setBuddy(control);
        return {label, control};
    }

    QWidget* m_window;
    Texts m_texts;
    std::unique_ptr<QWidget> m_owned;
    QWidget* m_page;
    QVBoxLayout* m_column;
    QList<QWidget*> m_stops;
};

} // namespace

void EntryWindow::layOut(std::initializer_list<std::span<const PinnedText>> texts,
                         std::initializer_list<Band> bands, QSize size) {
    const Texts tables(texts);
    LayoutBuilder build(this, tables);
    for (const Band& band : bands)
        build.band(band);
    build.hideTheRest();
    // The line grid heads a field the texts name with its text.
    dgrOrderDetails->setHeadings([tables](const QString& field) { return textIn(tables, field); });
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab and the opening focus go to the boxes
    scroll->setWidgetResizable(true);
    QWidget* page = build.takePage();
    scroll->setWidget(page);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins({});
    window->addWidget(scroll);
    for (std::span<const PinnedText> table : texts)
        applyCaptions(this, table);
    declareTabOrder(build.stops());
    m_stops.clear();
    for (QWidget* stop : build.stops())
        m_stops << stop;
    // The window opens at its design size, widened to what its boxes need,
    // where the screen has room; on a smaller screen its contents scroll.
    const QSize wanted = size.expandedTo(QSize(page->minimumSizeHint().width(), 0));
    resize(wanted.boundedTo(screen()->availableGeometry().size().shrunkBy(frameMarginsOrAssumed())));
}

} // namespace orv
