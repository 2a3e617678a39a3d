/*
 * Exercises ReportLauncher::launch through a ReportButton wired to a window of three line edits
 * and to a report source whose fake runner records every input vector, can throw a DataError and
 * returns a chosen number of ledger rows. Each test fills the boxes, presses the button and checks
 * several results: the recorded inputs, the texts RecordingUiServices captured, focus and tint of
 * the boxes, whether the result set is open, and the preview found by the name rptSample.
 */
#include "ReportTestSupport.h"

#include "reports/ReportLauncher.h"
#include "reports/ReportPreview.h"
#include "support/gui/RecordingUiServices.h"
#include "uicore/Controls.h"

#include "data/Connection.h"
#include "values/DataError.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace orv;
using namespace orv::reports;

namespace {

// A window with the transaction listing's three boxes and a button that runs
// the sample listing.
class LauncherTest : public ::testing::Test {
protected:
    // The runner lambda reads failure and rowsToReturn when it is called, not when it is set, so a
    // test can change them between presses.
    void SetUp() override {
        test::ensureApplication();
        source.addCommand(ReportCommand("cmGListing_Grouping", "select_general_ledger_listing",
                                        "RETURN_VALUE",
                                        {{"year", ParameterType::SmallInt, 0},
                                         {"acctcode1", ParameterType::SmallInt, 0},
                                         {"acctcode2", ParameterType::SmallInt, 0}},
                                        test::sampleListingShape()));
        source.setRunner([this](const QString&, const QString&, const std::vector<Variant>& inputs) {
            // Inputs are recorded before any throw, so a run that fails still counts in calls.
            calls.push_back(inputs);
            if (!failure.isEmpty())
                throw DataError(failure);
            return test::ledgerRows(rowsToReturn, 5);
        });
        auto* box = new QVBoxLayout(&window);
        for (QLineEdit* e : {&txtYear, &txtAcctCode, &txtAcctCode2})
            box->addWidget(e);
        txtYear.setObjectName("txtYear");
        txtAcctCode.setObjectName("txtAcctCode");
        txtAcctCode2.setObjectName("txtAcctCode2");
        txtYear.setText("2010");
        // The window must be active for the hasFocus checks in the tests to hold; if it never
        // becomes active, the setup stops.
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        button.dataSource = [this]() -> ReportDataSource& { return source; };
        button.command = "cmGListing_Grouping";
        button.checks = {Check::empty(&txtYear, "Specify a Year").tinted(),
                         Check::empty(&txtAcctCode, "Specify starting GL Code").tinted(),
                         Check::empty(&txtAcctCode2, "Specify Ending GL Code").tinted()};
        // Only the year has a caption, and the conversion message names the box by it; a box
        // without a caption is called "This box".
        button.inputs = {
            {&txtYear, "the reporting year", {}}, {&txtAcctCode, {}, {}}, {&txtAcctCode2, {}, {}}};
        button.layout = [this]() -> const ReportLayout& { return layout; };
    }
    // Previews are looked up by name, so destroying them all keeps one test's preview from being
    // found by the next.
    void TearDown() override { ReportPreview::destroyAll(); }
    bool press() { return ReportLauncher::launch(button); }
    bool resultOpen() { return source.resultSet("cmGListing_Grouping").isOpen(); }

    // By member order, the guard is built before the widgets below and destroyed after them.
    test::ApplicationGuard app;
    ReportDataSource source{"DE_GL_Report", "conGL", kShapeReportConnection};
    ReportLayout layout = test::sampleListing();
    QWidget window;
    QLineEdit txtYear, txtAcctCode, txtAcctCode2;
    ReportButton button;
    RecordingUiServices ui;
    std::vector<std::vector<Variant>> calls;
    // Twenty rows for each run unless a test changes the count.
    int rowsToReturn = 20;
    QString failure;
};

} // namespace

TEST_F(LauncherTest, ClosesTheEarlierResultBeforeItChecksTheBoxes) {
    txtAcctCode.setText("1000");
    txtAcctCode2.setText("1999");
    // Each box's text is converted to the small-int parameter at its position, giving 2010, 1000,
    // 1999.
    ASSERT_TRUE(press());
    EXPECT_TRUE(resultOpen());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], (std::vector<Variant>{Variant::smallInt(2010), Variant::smallInt(1000),
                                              Variant::smallInt(1999)}));

    txtYear.clear();
    txtAcctCode.clear();
    EXPECT_FALSE(press());
    EXPECT_FALSE(resultOpen()); // closed although nothing ran
    EXPECT_EQ(calls.size(), 1u);
    // The start code is empty as well, but only the first failing check shows its text, takes
    // focus and tints its box.
    EXPECT_EQ(ui.texts(), QStringList{"Specify a Year"}); // the first failing box only
    EXPECT_TRUE(txtYear.hasFocus());
    EXPECT_TRUE(isTinted(&txtYear));
    EXPECT_FALSE(isTinted(&txtAcctCode));
}

TEST_F(LauncherTest, TintStaysAfterTheBoxIsFilledAndTheReportRuns) {
    // The year 2010 comes from SetUp, so the first failing check is the starting GL code.
    EXPECT_FALSE(press());
    EXPECT_EQ(ui.texts(), QStringList{"Specify starting GL Code"});
    EXPECT_TRUE(txtAcctCode.hasFocus());
    EXPECT_TRUE(isTinted(&txtAcctCode));
    EXPECT_FALSE(isTinted(&txtAcctCode2)); // not reached

    txtAcctCode.setText("1000");
    txtAcctCode2.setText("1999");
    EXPECT_TRUE(press());
    EXPECT_TRUE(isTinted(&txtAcctCode));
    // The tint stays after a successful run, in the colour 192, 192, 255.
    EXPECT_EQ(txtAcctCode.palette().color(QPalette::Base), QColor(192, 192, 255));

    // A button whose check does not tint leaves the colour as it is.
    button.checks[0] = Check::empty(&txtYear, "Specify a Year");
    txtYear.clear();
    EXPECT_FALSE(press());
    EXPECT_FALSE(isTinted(&txtYear));
}

TEST_F(LauncherTest, BoxThatIsNotAWholeNumberInRangeIsRefusedByName) {
    txtAcctCode.setText("1000");
    txtAcctCode2.setText("1999");
    // The letter and the fraction are not whole numbers, and 40000 lies above the small-int range.
    // All blanks pass the empty check, yet they still fail the conversion with the captioned
    // message.
    for (const QString bad : {"20x0", "2010.6", "40000", "   "}) {
        ui.clear();
        txtYear.setText(bad);
        EXPECT_FALSE(press()) << bad.toStdString();
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.messages()[0].text, "the reporting year: type a year such as 2010");
        EXPECT_TRUE(txtYear.hasFocus());
    }
    EXPECT_TRUE(calls.empty());

    txtYear.setText(" 2011 "); // blanks around a number pass the check and the conversion
    // 99999 has more digits than a small int allows; -32768, its lowest value, is accepted.
    txtAcctCode2.setText("99999");
    ui.clear();
    EXPECT_FALSE(press());
    EXPECT_EQ(ui.texts(), QStringList{"This box: the number is too long; type one of fewer digits"})
        << "a box without a caption is never named by its control's name";
    txtAcctCode2.setText("-32768");
    EXPECT_TRUE(press());
    EXPECT_EQ(calls.back()[0], Variant::smallInt(2011));
    EXPECT_EQ(calls.back()[2], Variant::smallInt(-32768));
}

TEST_F(LauncherTest, FailingProcedureIsShownAndTheWindowStaysUsable) {
    txtAcctCode.setText("1000");
    txtAcctCode2.setText("1999");
    // The thrown text is shown unchanged, the result stays closed and no preview opens; the next
    // press without a failure succeeds.
    failure = "unknown procedure select_general_ledger_listing";
    EXPECT_FALSE(press());
    EXPECT_EQ(ui.texts(), QStringList{failure});
    EXPECT_FALSE(resultOpen());
    EXPECT_EQ(ReportPreview::find("rptSample"), nullptr);

    failure.clear();
    EXPECT_TRUE(press());
    EXPECT_NE(ReportPreview::find("rptSample"), nullptr);
}

TEST_F(LauncherTest, PressingAgainShowsTheNewRowsInTheSamePreview) {
    txtAcctCode.setText("1000");
    txtAcctCode2.setText("1999");
    // Five rows fill one page; after the preview is closed, 200 rows reopen the same preview
    // object with more than four pages.
    rowsToReturn = 5;
    ASSERT_TRUE(press());
    ReportPreview* preview = ReportPreview::find("rptSample");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Sample Listing");
    EXPECT_EQ(preview->parentWidget(), nullptr);
    EXPECT_EQ(preview->pageCount(), 1);

    preview->close();
    rowsToReturn = 200;
    ASSERT_TRUE(press());
    EXPECT_EQ(ReportPreview::find("rptSample"), preview);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_GT(preview->pageCount(), 4);

    auto* next = preview->findChild<QPushButton*>("cmdNextPage");
    QTest::mouseClick(preview->findChild<QPushButton*>("cmdLastPage"), Qt::LeftButton);
    // Pages count from zero, so the last page is pageCount - 1, and Next is disabled there.
    EXPECT_EQ(preview->currentPage(), preview->pageCount() - 1);
    EXPECT_FALSE(next->isEnabled());
    QTest::mouseClick(preview->findChild<QPushButton*>("cmdPreviousPage"), Qt::LeftButton);
    EXPECT_EQ(preview->currentPage(), preview->pageCount() - 2);
    EXPECT_TRUE(next->isEnabled());
    preview->setZoom(200);
    EXPECT_EQ(preview->zoom(), 200);
}

TEST_F(LauncherTest, PickerAndCheckBoxGiveTheirOwnValues) {
    source.addCommand(ReportCommand("cmdVAT", "select_vat_listing", "RETURN_VALUE",
                                    {{"vat_status", ParameterType::Boolean, 0},
                                     {"date_start", ParameterType::DateTime, 0},
                                     {"date_end", ParameterType::DateTime, 0}}));
    QCheckBox chkvatbox;
    chkvatbox.setChecked(true);
    QDateEdit dtpStart(QDate(2010, 11, 1)), dtpEnd(QDate(2010, 11, 30));
    ReportLayout plain("rptPlain", "Plain");
    plain.setDataMember("cmdVAT");
    button.command = "cmdVAT";
    button.checks = {Check::empty(&dtpStart, "Specify a starting date"),
                     Check::empty(&dtpEnd, "Specify an ending date")};
    // An input with no control takes its value from the lambda; a ticked box therefore sends
    // false.
    button.inputs = {{nullptr, {}, [&] { return Variant(!chkvatbox.isChecked()); }},
                     {&dtpStart, {}, {}},
                     {&dtpEnd, {}, {}}};
    button.layout = [&]() -> const ReportLayout& { return plain; };
    ASSERT_TRUE(press());
    EXPECT_EQ(calls.back(), (std::vector<Variant>{Variant(false), Variant(QDate(2010, 11, 1)),
                                                  Variant(QDate(2010, 11, 30))}));
}

TEST_F(LauncherTest, TheProgressBeginsBeforeTheProcedureRunsAndGoesOnThroughTheLayout) {
    txtAcctCode.setText("1000");
    txtAcctCode2.setText("1999");
    std::size_t followedWhileRunning = 0;
    source.setRunner([&](const QString&, const QString&, const std::vector<Variant>&) {
        // Reading the followed work from inside the runner shows that progress began before the
        // procedure ran.
        followedWhileRunning = ui.followedWork().size();
        return test::ledgerRows(300, 5);
    });
    ASSERT_TRUE(press());
    EXPECT_EQ(followedWhileRunning, 1u) << "the busy pointer is up while the procedure runs";
    ASSERT_EQ(ui.followedWork().size(), 1u);
    // The total of 300 equals the rows returned, counted through the layout in the same progress.
    EXPECT_EQ(ui.followedWork()[0].total, 300) << "the laying out counts in the same progress";
}

TEST_F(LauncherTest, AnEmptyResultIsToldByItsExplainingCommandOrShownEmpty) {
    txtAcctCode.setText("1000");
    txtAcctCode2.setText("1999");
    source.addCommand(ReportCommand("cmWhat", "select_what", "RETURN_VALUE",
                                    {{"year", ParameterType::SmallInt, 0},
                                     {"acctcode1", ParameterType::SmallInt, 0},
                                     {"acctcode2", ParameterType::SmallInt, 0}}));
    // With no rows, the launcher runs this command with the report's own inputs. The placeholders
    // are filled from its one row, as the expected text shows, and the literal "(100%)" is left as
    // it is.
    button.emptyCommand = "cmWhat";
    button.emptyMessage = "%1 is %3, not %2 (100%)";
    int explained = 0;
    source.setRunner([&](const QString&, const QString& call, const std::vector<Variant>& inputs) {
        calls.push_back(inputs);
        if (!call.contains("select_what"))
            return test::ledgerRows(rowsToReturn, 5);
        return test::ledgerRows(explained, 5);
    });
    rowsToReturn = 0;
    explained = 1;
    EXPECT_FALSE(press());
    EXPECT_EQ(ui.texts(), QStringList{"1000 is Account 1000, not 2010-01-01 (100%)"});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], calls[0]) << "asked with the report's own inputs";
    EXPECT_EQ(ReportPreview::find("rptSample"), nullptr);

    ui.clear();
    // If the explaining command finds no rows, the press succeeds and shows the empty form without
    // a message.
    explained = 0;
    EXPECT_TRUE(press()) << "nothing to tell: the empty form";
    EXPECT_TRUE(ui.texts().isEmpty());
    rowsToReturn = 3;
    explained = 1;
    calls.clear();
    EXPECT_TRUE(press());
    // When the report returns rows, the explaining command is never run.
    EXPECT_EQ(calls.size(), 1u) << "rows found: nothing asked";
}
