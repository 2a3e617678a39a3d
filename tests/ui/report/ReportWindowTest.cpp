// The report-window frame: the window built from its declared rows, and
// what a report button checks and passes before its command runs.
#include "ui/report/ReportWindow.h"
#include "data/Connection.h"
#include "reports/ReportPreview.h"
#include "support/TestBook.h"
#include "support/gui/UiTest.h"
#include "uicore/Controls.h"
#include "values/Clock.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;
using namespace orv::test;

namespace {

// A report data source whose commands take a year: from the exact box, from
// the trimmed box, and from a box the window does not have.
class YearSource : public reports::ReportDataSource {
public:
    // Registers three commands that differ only in name, bound box and layout; each takes one
    // Integer parameter "year" read from the named box. The third names "txtYaer", which the
    // window never builds, so pressing its button finds no box to read and ends in a message
    // instead of a run.
    YearSource() : ReportDataSource(QStringLiteral("DE_Test"), QStringLiteral("conTest"), kReportConnection) {
        // Builds one command calling "select_year" with a single year parameter at index 0, read
        // from the box named by `box`, and pairs it with the layout function used for its preview.
        const auto year = [this](const char* command, const char* box, LayoutOf layout) {
            addCommand(reports::ReportCommand(QString::fromLatin1(command), QStringLiteral("select_year"),
                                              QStringLiteral("RETURN_VALUE"),
                                              {{QStringLiteral("year"), reports::ParameterType::Integer, 0,
                                                QString::fromLatin1(box)}}),
                       layout);
        };
        // cmYear and cmWrongBox share the year layout, whose data member is cmYear; cmTrimmed gets
        // a layout of the same report name "rptYear" over its own command.
        year("cmYear", "txtYear", &yearLayout);
        year("cmTrimmed", "txtTrimmed", &trimmedLayout);
        year("cmWrongBox", "txtYaer", &yearLayout);
        // Each run appends the converted inputs, in parameter order, to `calls`, then returns an
        // opened recordset with one Integer column and no rows. The tests read `calls` to learn
        // what a button passed, so a trimmed box holding " 2011 " shows up as the single value
        // 2011.
        setRunner([this](const QString&, const QString&, const std::vector<Variant>& inputs) {
            calls.push_back(inputs);
            Recordset rows;
            rows.appendField(QStringLiteral("year"), DataType::Integer);
            rows.open();
            return rows;
        });
    }
    // One entry per command that reached the runner, in the order run; it stays empty when every
    // press stopped at a check or a message.
    std::vector<std::vector<Variant>> calls;

private:
    // The year listing over the exact box's command, and over the trimmed box's.
    static const reports::ReportLayout& yearLayout() { return over(QStringLiteral("cmYear")); }
    static const reports::ReportLayout& trimmedLayout() { return over(QStringLiteral("cmTrimmed")); }
    // Keeps one layout per command name in a function-local map, and map nodes do not move, so the
    // reference handed out stays valid for every window and test that follows. try_emplace builds
    // a layout only for a new name and `made` is true just then, so the data member is set once
    // per command.
    static const reports::ReportLayout& over(const QString& command) {
        static std::map<QString, reports::ReportLayout> layouts;
        auto [at, made] = layouts.try_emplace(command, QStringLiteral("rptYear"), QStringLiteral("Year"));
        if (made)
            at->second.setDataMember(command);
        return at->second;
    }
};

// A window of two frames. "fraYear" holds a label and report buttons on two rows. A second frame
// with no name or title holds the label and the two year boxes, which therefore sit outside
// fraYear. cmdPlain passes false as its fourth argument, and the tests show its empty check leaves
// the box untinted. txtTrimmed trims before its emptiness check; txtYear does not.
class YearWindow : public ReportWindow {
public:
    YearWindow()
        : ReportWindow(QStringLiteral("frmYear"), QStringLiteral("Year Report"), sourceOf<YearSource>(),
                       nullptr) {
        build({{QStringLiteral("fraYear"),
                QStringLiteral("YEAR"),
                {{{Item::label(QStringLiteral("lblYear"), QStringLiteral("A report")),
                   Item::report(QStringLiteral("cmdExact"), QStringLiteral("Exact"),
                                QStringLiteral("cmYear"))}},
                 {{Item::report(QStringLiteral("cmdTrimmed"), QStringLiteral("Trimmed"),
                                QStringLiteral("cmTrimmed")),
                   Item::report(QStringLiteral("cmdPlain"), QStringLiteral("Plain"), QStringLiteral("cmYear"),
                                false),
                   Item::report(QStringLiteral("cmdNoSuchBox"), QStringLiteral("Wrong"),
                                QStringLiteral("cmWrongBox"))},
                  true}}},
               {{},
                {},
                {{{Item::label(QStringLiteral("lblGive"), QStringLiteral("YEAR :")),
                   Item::box(QStringLiteral("txtYear"), QStringLiteral("2010"), {"The year", "Give a year"}),
                   Item::box(QStringLiteral("txtTrimmed"), QStringLiteral("2010"),
                             {.name = "The year", .whenEmpty = "Give a year", .trimmed = true})}}}}});
    }
};

// Built once, on the first call, by an immediately invoked lambda held in a function-local static;
// the range source's command is its data member.
const reports::ReportLayout& rangeLayout() {
    static const reports::ReportLayout layout = [] {
        reports::ReportLayout l(QStringLiteral("rptRange"), QStringLiteral("Range"));
        l.setDataMember(QStringLiteral("cmRange"));
        return l;
    }();
    return layout;
}

// A listing of a date range: its command takes whether to list the matched
// records (true when "Leave out matched" is clear), the two dates and
// whether to print the notes.
class RangeSource : public reports::ReportDataSource {
public:
    // The four parameters are read in this order from chkMatched, dtpStart, dtpEnd and chkNotes,
    // and the runner receives their values in the same order. dtpPrinted feeds no parameter.
    RangeSource()
        : ReportDataSource(QStringLiteral("DE_Range"), QStringLiteral("conRange"), kReportConnection) {
        addCommand(
            reports::ReportCommand(
                QStringLiteral("cmRange"), QStringLiteral("select_range"), QStringLiteral("RETURN_VALUE"),
                {{QStringLiteral("matched"), reports::ParameterType::Boolean, 0,
                  QStringLiteral("chkMatched")},
                 {QStringLiteral("date_start"), reports::ParameterType::DateTime, 0,
                  QStringLiteral("dtpStart")},
                 {QStringLiteral("date_end"), reports::ParameterType::DateTime, 0, QStringLiteral("dtpEnd")},
                 {QStringLiteral("notes"), reports::ParameterType::Boolean, 0, QStringLiteral("chkNotes")}}),
            &rangeLayout);
        // Records the four inputs of each run in `calls`, in parameter order, and returns an
        // opened, empty recordset with one Date column.
        setRunner([this](const QString&, const QString&, const std::vector<Variant>& inputs) {
            calls.push_back(inputs);
            Recordset rows;
            rows.appendField(QStringLiteral("Date"), DataType::Date);
            rows.open();
            return rows;
        });
    }
    std::vector<std::vector<Variant>> calls;
};

class RangeWindow : public ReportWindow {
public:
    // Pickers start at today, today plus thirty days and a fixed date, all resolved when the
    // window loads. chkMatched starts checked and, being trueWhenClear, passes false while checked
    // and true once cleared. dtpStart's options turn off the tint for its empty check.
    RangeWindow()
        : ReportWindow(QStringLiteral("frmRange"), QStringLiteral("Range Report"), sourceOf<RangeSource>(),
                       nullptr) {
        build({{{},
                {},
                {{{Item::picker(QStringLiteral("dtpStart"), StartDate::today(),
                                {.whenEmpty = "Give a start", .tint = false}),
                   Item::picker(QStringLiteral("dtpEnd"), StartDate::today(30)),
                   Item::picker(QStringLiteral("dtpPrinted"), StartDate::on(QDate(2010, 11, 22)))}},
                 {{Item::checkBox(QStringLiteral("chkMatched"), QStringLiteral("Leave out matched"), true,
                                  {.trueWhenClear = true}),
                   Item::checkBox(QStringLiteral("chkNotes"), QStringLiteral("Notes"), false),
                   Item::report(QStringLiteral("cmdRange"), QStringLiteral("Generate"),
                                QStringLiteral("cmRange"))}}}}});
    }
};

// A frame of documents, each a box and a button on a row of its own (the
// second a date alone), and beside it a frame of lists level with the last two.
class SideBySideWindow : public ReportWindow {
public:
    // Each document row is a label "lbl<name>" reading "<name> :", a box "txt<name>" and a button
    // "cmd<name>" with an empty action. A list row is a single "List" button under the given
    // object name.
    SideBySideWindow()
        : ReportWindow(QStringLiteral("frmSide"), QStringLiteral("Side"), sourceOf<YearSource>(), nullptr) {
        const auto document = [](const char* n) {
            const QString name = QString::fromLatin1(n);
            return ReportRow{{Item::label("lbl" + name, name + " :"), Item::box("txt" + name),
                              Item::button("cmd" + name, name, [] {})}};
        };
        const auto list = [](const char* name) {
            return ReportRow{{Item::button(QString::fromLatin1(name), QStringLiteral("List"), [] {})}};
        };
        // The reports frame has two empty rows before its two lists, and its closing true puts it
        // beside the forms frame. cmdAgeing and cmdPaid therefore fall level with the Order and
        // Note rows, the forms frame's third and fourth; the date row is its second.
        build({{QStringLiteral("fraForms"),
                QStringLiteral("FORMS"),
                {document("Invoice"),
                 {{Item::label(QStringLiteral("lblDate"), QStringLiteral("DATE :")),
                   Item::picker(QStringLiteral("dtpDate"), StartDate::today())}},
                 document("Order"),
                 document("Note")}},
               {QStringLiteral("fraReports"),
                QStringLiteral("REPORTS"),
                {{}, {}, list("cmdAgeing"), list("cmdPaid")},
                true}});
    }
};

// Each test gets a new YearWindow. `source` is declared after `window`, so it is initialised from
// the window's own data source once the window exists. TearDown destroys every open preview, so a
// preview opened in one test cannot be found by the next.
class ReportWindowTest : public UiTest {
protected:
    void TearDown() override { reports::ReportPreview::destroyAll(); }
    // Clicks the named button directly. The checks, any message and the runner have all happened
    // by the time the test reads ui and calls.
    void press(const char* name) { window.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }
    QLineEdit* year() { return window.box(QStringLiteral("txtYear")); }
    QLineEdit* trimmed() { return window.box(QStringLiteral("txtTrimmed")); }

    YearWindow window;
    YearSource& source = static_cast<YearSource&>(window.dataSource());
};

} // namespace

TEST_F(ReportWindowTest, BuildsTheDeclaredControlsWithTheirTexts) {
    EXPECT_EQ(window.objectName(), "frmYear");
    EXPECT_EQ(window.windowTitle(), "Year Report");
    auto* frame = window.findChild<QGroupBox*>("fraYear");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), "YEAR");
    // The frame's title is bold, while the loop below requires the labels and buttons inside it
    // not to be.
    EXPECT_TRUE(frame->font().bold());
    for (const char* name : {"lblYear", "cmdExact", "cmdTrimmed", "cmdNoSuchBox"}) {
        QWidget* w = window.findChild<QWidget*>(name);
        ASSERT_NE(w, nullptr) << name;
        EXPECT_TRUE(frame->isAncestorOf(w)) << name;
        EXPECT_FALSE(w->font().bold()) << name;
    }
    EXPECT_EQ(window.findChild<QLabel*>("lblGive")->text(), "YEAR :");
    ASSERT_NE(year(), nullptr);
    // The year box belongs to the unnamed second frame.
    EXPECT_FALSE(frame->isAncestorOf(year()));
    EXPECT_EQ(year()->text(), "2010");
}

TEST_F(ReportWindowTest, EmptinessIsTestedOnTheTextAsTypedUnlessTheCheckTrimsIt) {
    year()->setText("   ");
    press("cmdExact"); // blanks pass the check and are refused by the conversion
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.lastText().endsWith(": type a year such as 2010")) << ui.lastText().toStdString();
    // The failed conversion leaves the box untinted; only the failed emptiness check on the
    // trimmed box, below, tints.
    EXPECT_FALSE(isTinted(year()));

    ui.clear();
    trimmed()->setText("   ");
    press("cmdTrimmed");
    // Trimmed to nothing, the text fails the emptiness check, which shows the box's whenEmpty text
    // and tints the box; the command never runs.
    EXPECT_EQ(ui.texts(), QStringList{"Give a year"});
    EXPECT_TRUE(isTinted(trimmed()));
    EXPECT_TRUE(source.calls.empty());

    // Blanks around the digits pass the trimmed check and reach the command untrimmed.
    ui.clear();
    trimmed()->setText(" 2011 ");
    press("cmdTrimmed");
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();
    ASSERT_EQ(source.calls.size(), 1u);
    // Despite the blanks around it, the text is converted to a 32-bit integer.
    EXPECT_EQ(source.calls[0], std::vector<Variant>{Variant(std::int32_t(2011))});
    // A successful run opens the preview named after the command's layout, rptYear; TearDown
    // destroys it.
    EXPECT_NE(reports::ReportPreview::find("rptYear"), nullptr);
}

TEST_F(ReportWindowTest, AnUntintedCheckLeavesTheColourAndAWrongBoxNameIsAMessage) {
    year()->clear();
    // cmdPlain's check was built untinted: the empty box gets the whenEmpty message but keeps its
    // colour.
    press("cmdPlain");
    EXPECT_EQ(ui.texts(), QStringList{"Give a year"});
    EXPECT_FALSE(isTinted(year()));

    ui.clear();
    year()->setText("2010");
    press("cmdNoSuchBox");
    // The message names both the window and the box the command asked for, and the runner is never
    // reached.
    EXPECT_EQ(ui.texts(), QStringList{"The window frmYear has no box txtYaer."});
    EXPECT_TRUE(source.calls.empty());
}

TEST_F(ReportWindowTest, PickersAndCheckBoxesStartAtLoadAndPassTheirValues) {
    RangeWindow range;
    // Nothing is set before the window loads: the dates are the day it opens.
    pinToday(QDate(2011, 3, 1));
    // Pinning today before load makes today() 1 March 2011 and today(30) 31 March 2011, that is 1
    // March plus 30 days. The pin is restored right after, yet the dates keep the values set at
    // load.
    range.load();
    pinToday(TestBook::pinnedToday());
    EXPECT_EQ(range.picker(QStringLiteral("dtpStart"))->date(), QDate(2011, 3, 1));
    EXPECT_EQ(range.picker(QStringLiteral("dtpEnd"))->date(), QDate(2011, 3, 31));
    EXPECT_EQ(range.picker(QStringLiteral("dtpPrinted"))->date(), QDate(2010, 11, 22));
    EXPECT_TRUE(range.checkBox(QStringLiteral("chkMatched"))->isChecked());
    EXPECT_EQ(range.checkBox(QStringLiteral("chkMatched"))->text(), "Leave out matched");

    auto& ranges = static_cast<RangeSource&>(range.dataSource());
    // The first run uses the starting values: chkMatched is checked, so trueWhenClear passes
    // false, and chkNotes passes false.
    range.findChild<QPushButton*>("cmdRange")->click();
    range.checkBox(QStringLiteral("chkMatched"))->setChecked(false);
    range.checkBox(QStringLiteral("chkNotes"))->setChecked(true);
    range.picker(QStringLiteral("dtpEnd"))->setDate(QDate(2011, 2, 1)); // before the start: passed as it is
    range.findChild<QPushButton*>("cmdRange")->click();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();
    ASSERT_EQ(ranges.calls.size(), 2u);
    EXPECT_EQ(ranges.calls[0], (std::vector<Variant>{Variant(false), Variant(QDate(2011, 3, 1)),
                                                     Variant(QDate(2011, 3, 31)), Variant(false)}));
    EXPECT_EQ(ranges.calls[1], (std::vector<Variant>{Variant(true), Variant(QDate(2011, 3, 1)),
                                                     Variant(QDate(2011, 2, 1)), Variant(true)}));
    // Each window runs on a data source of its own.
    EXPECT_TRUE(source.calls.empty());
}

TEST_F(ReportWindowTest, AFrameBesideAnotherStandsToItsRightWithItsRowsLevel) {
    SideBySideWindow side;
    side.show();
    // Processes pending events so the layout has placed both frames before their geometry is read.
    QApplication::processEvents();
    auto* forms = side.findChild<QGroupBox*>("fraForms");
    auto* reports = side.findChild<QGroupBox*>("fraReports");
    EXPECT_EQ(reports->title(), "REPORTS");
    // The reports frame starts at or right of the forms frame's right edge and shares its top.
    EXPECT_GE(reports->x(), forms->geometry().right());
    EXPECT_EQ(reports->y(), forms->y());
    const auto middle = [&](const char* name) {
        auto* w = side.findChild<QWidget*>(name);
        return w->mapTo(&side, w->rect().center()).y();
    };
    // Rows are level when their widgets' centres, mapped to the window, share a y. The third and
    // fourth rows of the two frames pair up, and the date row, second in the forms frame, lies
    // above the first list.
    EXPECT_EQ(middle("cmdAgeing"), middle("cmdOrder"));
    EXPECT_EQ(middle("cmdPaid"), middle("cmdNote"));
    EXPECT_LT(middle("dtpDate"), middle("cmdAgeing"));
}
