// The "Accts Payable Report" window over purchase invoices posted through
// their data class: its one button, the ageing shown again with the figures
// of the second press, suppliers owed the same amounts under one heading
// with the amounts once under them, and the report as the clerk reads it.
#include "purchases/frmAPReport.h"
#include "reports/ReportLauncher.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPreview.h"
#include "reports/purchases/APReport.h"
#include "support/SettlementBook.h"
#include "support/gui/PinnedTexts.h"
#include "support/gui/ReportPrint.h"
#include "support/gui/WindowTest.h"

#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace orv;
using namespace orv::reports;

namespace {

// Fixture for the payables report window over a SettlementBook. 40 × 25 and 20 × 25 × 2 both come
// to 1,000, which the 1.07 factor seen in the invoices makes 1,070.00 for each supplier.
class frmAPReportTest : public test::WindowTest<test::SettlementBook, frmAPReport> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Both suppliers are owed 1,070.00 within 30 days.
        buyFrom(kSupplier, 7001, 40, QStringLiteral("25"));
        buyFrom(kForeignSupplier, 7002, 20, QStringLiteral("25"), QStringLiteral("2"));
        open();
    }
    // Report previews opened by a press are destroyed before the base teardown, so none carries
    // over into the next test.
    void TearDown() override {
        ReportPreview::destroyAll();
        WindowTest::TearDown();
    }
    // Recorded messages are cleared first, so ui.texts() afterwards holds only what this press
    // produced. The button is found by its object name, Command2.
    void press() {
        ui.clear();
        window->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    }
    // Top-level rows of the ageing grouping result set; each row is one heading, and its children
    // are the suppliers under it.
    ShapedRows::Ptr groups() { return window->dataSource().resultSet(APReport::cmAP_Ageing_Grouping).rows(); }
    // Lays out the window's current data source with the ageing report and paginates it on A4, the
    // way it would be printed.
    ReportDocument printed() {
        ReportPaginator::Options o;
        o.paper = QPageSize::A4;
        return ReportPaginator::paginate(rptAP_Ageing(),
                                         ReportLauncher::layoutRows(window->dataSource(), rptAP_Ageing()), o);
    }
};

} // namespace

TEST(frmAPReportTexts, CaptionsAreAsWritten) {
    test::expectPinnedTexts(frmAPReport::kText,
                            {{"frmAPReport", "Accts Payable Report"}, {"Command2", "Print Ageing Summary"}});
}

TEST_F(frmAPReportTest, SuppliersOwedTheSameAmountsShareAHeadingAndASecondPressShowsTheFiguresOfThen) {
    EXPECT_EQ(window->windowTitle(), "Accts Payable Report");
    press();
    // No message at all means the press succeeded; on failure the last text is printed to explain
    // it.
    ASSERT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();
    ASSERT_NE(ReportPreview::find(QStringLiteral("rptAP_Ageing")), nullptr);
    EXPECT_EQ(ReportPreview::find(QStringLiteral("rptAP_Ageing"))->windowTitle(), "AP Ageing Report");
    // Both suppliers owe the same amounts, so they fall under one group with two children.
    ASSERT_EQ(groups()->rowCount(), 1);
    EXPECT_EQ(groups()->children(0)->rowCount(), 2);

    ReportDocument doc = printed();
    ASSERT_EQ(doc.pages.size(), 1u);
    // Counts, on the single page, the column heading, the 1,070.00 figures in group footers and
    // those in detail lines.
    int headings = 0, amounts = 0, lines = 0;
    for (const DisplayItem& item : doc.pages[0].items) {
        headings += item.text == "credtor Code" ? 1 : 0;
        amounts += item.section == SectionKind::GroupFooter && item.text == "1,070.00" ? 1 : 0;
        lines += item.section == SectionKind::Detail && item.text == "1,070.00" ? 1 : 0;
    }
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(amounts, 1) << "the group's own amount, once";

    // Paying part of one makes the two differ: two groups, each with its own line and amounts.
    ASSERT_NE(
        settle(payment, {{7001, "70"}}, {.party = "2010", .partyName = "Harbour Supplies"}).toLongLong(), 0)
        << lastReason.toStdString();
    // The 70 paid against invoice 7001 leaves Harbour Supplies owing 1,070 - 70 = 1,000 under 30
    // days against the other's 1,070, so the one group splits into two.
    press();
    ASSERT_EQ(groups()->rowCount(), 2);
    QStringList figures;
    for (int g = 0; g < 2; ++g)
        figures << groups()->value(g, QStringLiteral("<30dys")).toString();
    // Sorting removes any dependence on the order of the groups.
    figures.sort();
    EXPECT_EQ(figures, (QStringList{"1000", "1070"}));
}

TEST_F(frmAPReportTest, TheAgeingPrintsItsTitleAndItsFiguresWhole) {
    // The check reads the PDF back as text through pdftotext, so the test is skipped when that
    // tool is not on the path.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    press();
    const ReportDocument doc = printed();
    const QString file = dir.filePath(QStringLiteral("rptAP_Ageing.pdf"));
    const QString text = test::pdfText(doc, file);
    for (const char* t : {"AP AGEING REPORT", "credtor Code", ">120 DYS", "Ohio Tools", "1,070.00", "0.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(t))) << t << "\n" << text.toStdString();
    // A second pass with -bbox gives the positions of the text; printFaults must find nothing
    // wrong in them.
    EXPECT_EQ(test::printFaults(test::pdfText(doc, file, QStringLiteral("-bbox"))), QStringList());
}
