/*
 * Builds a report window from declared frames, rows and items, and wires its buttons. build() lays
 * frames out in bands from top to bottom, buildFrame() puts a named frame's rows on a grid, and
 * buildItem() makes each control. buildItem() also records each input with its BoxRule, its first
 * value and each report command. Form_Load() applies the first values. A report button's click
 * calls launch(), which turns the command's parameters into checks and inputs for ReportLauncher.
 */
#include "ReportWindow.h"

#include "uicore/Controls.h"
#include "values/Clock.h"
#include "values/DataError.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace orv {

namespace {

// A frame's caption is bold MS Sans Serif 8.25 pt; what it holds keeps the window's font.
QFont frameFont(QFont base) {
    base.setFamily(QStringLiteral("MS Sans Serif"));
    base.setPointSizeF(8.25);
    base.setBold(true);
    return base;
}

// The window's own font, set explicitly so that a frame's bold caption font does not reach it.
QFont contentFont(const QFont& base) {
    // Setting the family and size again, though they are unchanged, marks them as set on this
    // font, so a control given it keeps them instead of taking the group box's bold font.
    QFont f(base);
    f.setFamily(base.family());
    f.setPointSizeF(base.pointSizeF());
    f.setBold(false);
    return f;
}

// The height of a frame's row: that of its tallest control (0 for none).
int rowHeight(const QGridLayout* grid, int row) {
    int height = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        if (QLayoutItem* item = grid->itemAtPosition(row, c))
            height = std::max(height, item->sizeHint().height());
    return height;
}

// Stands the rows of frames side by side level: each row as tall as the
// tallest of its fellows, a row without controls held by a blank, and the
// height left over below the last row.
void levelRows(const std::vector<QGridLayout*>& grids) {
    // A single frame, or none, has nothing to line up with.
    if (grids.size() < 2)
        return;
    int rows = 0;
    for (const QGridLayout* grid : grids)
        rows = std::max(rows, grid->rowCount());
    // Two grids of 3 and 2 rows, whose row 0 controls are 20 and 24 high, both get a row 0 minimum
    // of 24. Row 2 is measured only in the first grid.
    for (int r = 0; r < rows; ++r) {
        int height = 0;
        for (const QGridLayout* grid : grids)
            height = std::max(height, rowHeight(grid, r));
        for (QGridLayout* grid : grids) {
            // A row with no control gets a blank widget, so it keeps its place beside the other
            // frames' rows.
            if (r < grid->rowCount() && rowHeight(grid, r) == 0)
                grid->addWidget(new QWidget(grid->parentWidget()), r, 0);
            grid->setRowMinimumHeight(r, height);
        }
    }
    // Row index rows is one past the tallest grid's last row. Stretching it sends leftover height
    // below the rows instead of between them.
    for (QGridLayout* grid : grids)
        grid->setRowStretch(rows, 1);
}

} // namespace

QDate StartDate::date() const {
    // An invalid fixedDate means the start counts from today: today(-1) gives yesterday, while
    // on(date) gives that date whatever today is.
    return fixedDate.isValid() ? fixedDate : orv::today().addDays(daysFromToday);
}

ReportItem ReportItem::label(const QString& name, const QString& caption) {
    ReportItem item;
    item.kind = Kind::Label;
    item.name = name;
    item.text = caption;
    return item;
}

ReportItem ReportItem::box(const QString& name, const QString& text, BoxRule rule) {
    // Each factory starts from a simpler one and then overrides kind, so a box, a picker and a
    // check box get their name, text and rule the same way.
    ReportItem item = label(name, text);
    item.kind = Kind::Box;
    item.rule = rule;
    return item;
}

ReportItem ReportItem::picker(const QString& name, StartDate start, BoxRule rule) {
    ReportItem item = box(name, {}, rule);
    item.kind = Kind::Picker;
    item.start = start;
    return item;
}

ReportItem ReportItem::checkBox(const QString& name, const QString& caption, bool ticked, BoxRule rule) {
    ReportItem item = box(name, caption, rule);
    item.kind = Kind::CheckBox;
    item.ticked = ticked;
    return item;
}

ReportItem ReportItem::report(const QString& name, const QString& caption, const QString& command,
                              bool tint) {
    ReportItem item = label(name, caption);
    item.kind = Kind::Button;
    item.command = command;
    item.tint = tint;
    return item;
}

ReportItem ReportItem::button(const QString& name, const QString& caption, std::function<void()> handler) {
    ReportItem item = label(name, caption);
    item.kind = Kind::Button;
    item.handler = std::move(handler);
    return item;
}

ReportItem ReportItem::stretch() {
    return {};
}

ReportWindow::ReportWindow(const QString& name, const QString& caption, SourceOf source, QWidget* parent)
    : Window(parent), m_makeSource(std::move(source)) {
    setObjectName(name);
    setWindowTitle(caption);
}

QLineEdit* ReportWindow::box(const QString& name) const {
    const auto it = m_inputs.find(name);
    // Returns null both when no input has the name and when the input is of another type.
    return it == m_inputs.end() ? nullptr : qobject_cast<QLineEdit*>(it->second);
}

QDateEdit* ReportWindow::picker(const QString& name) const {
    const auto it = m_inputs.find(name);
    return it == m_inputs.end() ? nullptr : qobject_cast<QDateEdit*>(it->second);
}

QCheckBox* ReportWindow::checkBox(const QString& name) const {
    const auto it = m_inputs.find(name);
    return it == m_inputs.end() ? nullptr : qobject_cast<QCheckBox*>(it->second);
}

reports::ReportDataSource& ReportWindow::dataSource() {
    if (!m_source)
        m_source = m_makeSource();
    return *m_source;
}

void ReportWindow::chainTabs(std::initializer_list<const char*> names) {
    QWidget* before = nullptr;
    for (const char* name : names) {
        // findChild searches the window's whole tree, so controls inside frames are found. A
        // missing name throws after the earlier pairs are already linked.
        auto* control = findChild<QWidget*>(QString::fromLatin1(name));
        if (!control)
            throw DataError(QStringLiteral("The window %1 has no control %2.").arg(objectName(), name));
        if (before)
            setTabOrder(before, control);
        before = control;
    }
}

void ReportWindow::Form_Load() {
    // Dates are worked out at load, not at build, so a start counted from today follows the day
    // the window is loaded.
    for (const auto& [picker, start] : m_pickerStarts)
        picker->setDate(start.date());
    for (const auto& [check, ticked] : m_checkStarts)
        check->setChecked(ticked);
}

void ReportWindow::build(const std::vector<ReportFrame>& page) {
    auto* column = new QVBoxLayout(this);
    QHBoxLayout* band = nullptr;     // the frames standing side by side
    std::vector<QGridLayout*> level; // their rows
    for (const ReportFrame& frame : page) {
        // A frame starts a new band unless it stands beside and a band exists, so the first frame
        // always starts one. The finished band's grids are levelled before the list is cleared.
        if (!frame.beside || !band) {
            levelRows(level);
            level.clear();
            band = new QHBoxLayout;
            column->addLayout(band);
        }
        // An unnamed frame puts its rows straight on the window, with no group box or grid, and
        // takes no part in levelling.
        if (frame.name.isEmpty()) {
            auto* rows = new QVBoxLayout;
            for (const ReportRow& row : frame.rows) {
                auto* line = new QHBoxLayout;
                for (const ReportItem& item : row.items) {
                    if (QWidget* w = buildItem(this, item))
                        line->addWidget(w);
                    else
                        line->addStretch(1);
                }
                rows->addLayout(line);
            }
            band->addLayout(rows);
        } else {
            level.push_back(buildFrame(frame, band));
        }
    }
    levelRows(level);
}

QGridLayout* ReportWindow::buildFrame(const ReportFrame& frame, QBoxLayout* band) {
    auto* group = makeControl<QGroupBox>(this, frame.name);
    group->setTitle(frame.title);
    group->setFont(frameFont(font()));
    band->addWidget(group);
    auto* grid = new QGridLayout(group);
    int at = 0;
    for (const ReportRow& row : frame.rows) {
        // A spanning row gets a line layout of its own; other rows put control n in grid column n.
        auto* line = row.spanning ? new QHBoxLayout : nullptr;
        int column = 0;
        for (const ReportItem& item : row.items) {
            QWidget* w = buildItem(group, item);
            if (w)
                w->setFont(contentFont(font()));
            if (line && w)
                line->addWidget(w);
            else if (line)
                line->addStretch(1);
            else if (w)
                grid->addWidget(w, at, column);
            // Free space still takes its column, so the controls after it keep their columns.
            ++column;
        }
        if (line)
            grid->addLayout(line, at, 0, 1, std::max(grid->columnCount(), 1));
        ++at;
    }
    return grid;
}

// The control of one item, or nothing for free space.
QWidget* ReportWindow::buildItem(QWidget* parent, const ReportItem& item) {
    switch (item.kind) {
    case ReportItem::Kind::Label: {
        auto* label = makeControl<QLabel>(parent, item.name);
        label->setText(item.text);
        return label;
    }
    case ReportItem::Kind::Box: {
        auto* edit = makeControl<QLineEdit>(parent, item.name);
        edit->setText(item.text);
        // A repeated name overwrites the earlier entry. launch() looks up this rule when a
        // command's parameter names the box.
        m_inputs[item.name] = edit;
        m_rules[item.name] = item.rule;
        return edit;
    }
    case ReportItem::Kind::Picker: {
        auto* picker = makeControl<QDateEdit>(parent, item.name);
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        m_inputs[item.name] = picker;
        m_rules[item.name] = item.rule;
        m_pickerStarts.emplace_back(picker, item.start);
        return picker;
    }
    case ReportItem::Kind::CheckBox: {
        auto* check = makeControl<QCheckBox>(parent, item.name);
        check->setText(item.text);
        check->setLayoutDirection(Qt::RightToLeft); // the caption stands on the box's left
        m_inputs[item.name] = check;
        m_rules[item.name] = item.rule;
        m_checkStarts.emplace_back(check, item.ticked);
        return check;
    }
    case ReportItem::Kind::Button: {
        auto* button = makeControl<QPushButton>(parent, item.name);
        button->setText(item.text);
        if (item.handler) {
            onClick(button, item.handler);
        } else {
            // Only report buttons are listed in reportCommands(). The item is captured by copy, so
            // the click does not depend on the page passed to build().
            m_commands.push_back(item.command);
            onClick(button, [this, item] { launch(item); });
        }
        return button;
    }
    case ReportItem::Kind::Stretch:
        break;
    }
    return nullptr;
}

QWidget* ReportWindow::requireInput(const QString& name) const {
    const auto it = m_inputs.find(name);
    if (it == m_inputs.end())
        throw DataError(QStringLiteral("The window %1 has no box %2.").arg(objectName(), name));
    return it->second;
}

void ReportWindow::launch(const ReportItem& item) {
    const QString& command = item.command;
    reports::ReportButton button;
    button.dataSource = [this]() -> reports::ReportDataSource& { return dataSource(); };
    button.command = command;
    // The layout is looked up only when the launcher asks for it, although the direct dataSource()
    // calls below already make the source at this press.
    button.layout = [this, command]() -> const reports::ReportLayout& {
        return dataSource().layoutOf(command);
    };
    if (!item.emptyNote.empty()) {
        button.emptyCommand = dataSource().emptyCommandOf(command);
        button.emptyMessage = qtext(item.emptyNote);
    }
    const std::vector<reports::ReportParameter>& params = dataSource().command(command).inputs();
    std::vector<Check> ranges;
    for (const reports::ReportParameter& p : params) {
        QWidget* input = requireInput(p.box);
        const BoxRule& rule = m_rules.at(p.box);
        // An empty whenEmpty lets the box stay empty. Tinting needs both the rule and the button
        // to allow it.
        if (!rule.whenEmpty.empty()) {
            const QString message = qtext(rule.whenEmpty);
            Check check = rule.trimmed ? Check::when([input] { return fieldText(input).trimmed().isEmpty(); },
                                                     message, input)
                                       : Check::empty(input, message);
            button.checks.push_back(rule.tint && item.tint ? check.tinted() : check);
        }
        // Range checks are kept apart and appended after the loop, so every empty check runs
        // before any start-after-end check.
        if (!rule.rangeEnd.empty()) {
            auto* start = qobject_cast<QDateEdit*>(input);
            auto* end = qobject_cast<QDateEdit*>(requireInput(qtext(rule.rangeEnd)));
            ranges.push_back(Check::when([start, end] { return start->date() > end->date(); },
                                         qtext(rule.whenAfterEnd), start));
        }
        std::function<Variant()> value;
        // Only a check box whose rule has trueWhenClear gets its own value reader, which passes
        // true when the box is clear. Other inputs go with an empty function.
        if (auto* check = qobject_cast<QCheckBox*>(input); check && rule.trueWhenClear)
            value = [check] { return Variant(!check->isChecked()); };
        button.inputs.push_back({input, qtext(rule.name), value});
    }
    for (Check& range : ranges)
        button.checks.push_back(std::move(range));
    reports::ReportLauncher::launch(button);
}

} // namespace orv
