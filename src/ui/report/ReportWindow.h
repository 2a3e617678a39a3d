#pragma once

#include "reports/ReportLauncher.h"
#include "ui/Window.h"
#include "uicore/TextTable.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QDateEdit;
class QGridLayout;
class QLineEdit;

namespace orv {

// What a report window asks of a box its commands read: the name a refusal
// gives it and the message when it is empty (none: it may stay empty). A box
// failing that check turns light blue unless untinted; a trimmed check counts
// blanks as empty. A check box that asks to leave something out passes true
// when clear. A start picker names the end picker of its range and the message
// for a start after the end, which can list nothing: the run stops there, the
// focus on the start, after the boxes' checks.
struct BoxRule {
    std::string_view name = {};
    std::string_view whenEmpty = {};
    bool tint = true;
    bool trimmed = false;
    bool trueWhenClear = false;
    std::string_view rangeEnd = {};
    std::string_view whenAfterEnd = {};
};

// The date a picker shows when the window loads: a fixed date, or today
// moved by a number of days.
struct StartDate {
    static StartDate on(const QDate& date) { return {date, 0}; }
    static StartDate today(int plusDays = 0) { return {QDate(), plusDays}; }
    QDate date() const;

    QDate fixedDate;
    int daysFromToday = 0;
};

// One control of a row of a report window: a caption, an input (a text box,
// a date picker, a check box) with what its commands ask of it, a button (a
// report button naming its command, or one with a handler of the window's
// own) or free space. Inputs take their first values when the window loads.
struct ReportItem {
    enum class Kind { Label, Box, Picker, CheckBox, Button, Stretch };

    static ReportItem label(const QString& name, const QString& caption);
    static ReportItem box(const QString& name, const QString& text = {}, BoxRule rule = {});
    static ReportItem picker(const QString& name, StartDate start, BoxRule rule = {});
    // A check box with its caption on its left.
    static ReportItem checkBox(const QString& name, const QString& caption, bool ticked, BoxRule rule = {});
    // A report button: checks the boxes its command reads, in the command's
    // order, runs it and shows its layout. An untinted button leaves the
    // colour of an empty box as it was.
    static ReportItem report(const QString& name, const QString& caption, const QString& command,
                             bool tint = true);
    static ReportItem button(const QString& name, const QString& caption, std::function<void()> handler);
    static ReportItem stretch();
    // The same from a window's text table, whose keys name the controls.
    static ReportItem label(PinnedText caption) { return label(qtext(caption.key), qtext(caption.text)); }
    static ReportItem box(PinnedText text, BoxRule rule = {}) {
        return box(qtext(text.key), qtext(text.text), rule);
    }
    static ReportItem checkBox(PinnedText caption, bool ticked, BoxRule rule = {}) {
        return checkBox(qtext(caption.key), qtext(caption.text), ticked, rule);
    }
    static ReportItem report(PinnedText caption, const QString& command, bool tint = true) {
        return report(qtext(caption.key), qtext(caption.text), command, tint);
    }
    // A report button whose command may find nothing under the number asked
    // for: what its source's empty command finds is told by the message
    // (%1, %2 ... that command's columns) in place of an empty form.
    ReportItem whenEmpty(std::string_view message) && {
        emptyNote = message;
        return std::move(*this);
    }
    static ReportItem button(PinnedText caption, std::function<void()> handler) {
        return button(qtext(caption.key), qtext(caption.text), std::move(handler));
    }

    Kind kind = Kind::Stretch;
    QString name;
    QString text;    // a label's caption, a box's first text, a button's or check box's caption
    QString command; // a report button's
    bool tint = true;
    std::string_view emptyNote = {};
    std::function<void()> handler = {};
    StartDate start = {}; // a picker's first date
    bool ticked = false;  // a check box's first state
    BoxRule rule = {};    // an input's
};

// A row of controls. Rows of one frame share columns, one control to a
// column; a spanning row lays its controls out on one line across them all.
struct ReportRow {
    std::vector<ReportItem> items;
    bool spanning = false;
};

// A captioned frame of rows; without a name the rows stand on the window.
// Frames stand one below the other, or one beside the frame before it: the
// rows of frames side by side stand level, the first of each frame with the
// first of the others, and a row without controls keeps its place.
struct ReportFrame {
    // Named and captioned by its entry of the window's text table.
    static ReportFrame of(PinnedText title, std::vector<ReportRow> rows, bool beside = false) {
        return {qtext(title.key), qtext(title.text), std::move(rows), beside};
    }

    QString name;
    QString title;
    std::vector<ReportRow> rows;
    bool beside = false; // to the right of the frame before it
};

// A report window, built and wired from its declared frames and rows. Every
// button goes through the guarded click; a report button closes its
// command's last result, runs the checks of the boxes the command's
// parameters name, converts their values, runs the command and shows its
// layout in a preview. Each window has a data source of its own, made on the
// first press that needs it and gone with the window.
class ReportWindow : public Window {
    Q_OBJECT
public:
    using SourceOf = std::function<std::unique_ptr<reports::ReportDataSource>()>;
    template <class Source> static SourceOf sourceOf() {
        return [] { return std::make_unique<Source>(); };
    }

    // An input of the window by name (tests and the window's own handlers).
    QLineEdit* box(const QString& name) const;
    QDateEdit* picker(const QString& name) const;
    QCheckBox* checkBox(const QString& name) const;
    // The window's data source, made now if no press has needed it yet.
    reports::ReportDataSource& dataSource();
    // The commands of the report buttons, in the order they were built.
    const std::vector<QString>& reportCommands() const { return m_commands; }

protected:
    using Item = ReportItem;

    ReportWindow(const QString& name, const QString& caption, SourceOf source, QWidget* parent);
    // Named and captioned by the window's own entry of its text table.
    ReportWindow(PinnedText title, SourceOf source, QWidget* parent)
        : ReportWindow(qtext(title.key), qtext(title.text), std::move(source), parent) {}
    // Builds the frames, top to bottom and side by side, and wires their
    // buttons.
    void build(const std::vector<ReportFrame>& page);
    // Builds rows standing on the window, one below the other.
    void buildRows(const std::vector<ReportRow>& rows) { build({{{}, {}, rows}}); }
    // Tab goes from each named control to the next, in this order.
    void chainTabs(std::initializer_list<const char*> names);
    // Gives the pickers and check boxes their first values.
    void Form_Load() override;

private:
    QGridLayout* buildFrame(const ReportFrame& frame, QBoxLayout* band);
    QWidget* buildItem(QWidget* parent, const ReportItem& item);
    QWidget* requireInput(const QString& name) const;
    void launch(const ReportItem& button);

    SourceOf m_makeSource;
    std::unique_ptr<reports::ReportDataSource> m_source;
    std::map<QString, QWidget*> m_inputs;
    std::map<QString, BoxRule> m_rules;
    std::vector<QString> m_commands;
    std::vector<std::pair<QDateEdit*, StartDate>> m_pickerStarts;
    std::vector<std::pair<QCheckBox*, bool>> m_checkStarts;
};

} // namespace orv
