// The "VAT Return" window over the records of posted invoices, an adjustment
// and a reconciliation: the range it offers, the records it lists by type
// with or without the matched ones, and the listing as printed.
#include "vat/frmVAT.h"
#include "reports/ReportLauncher.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPreview.h"
#include "reports/vat/VAT.h"
#include "support/VatBook.h"
#include "support/gui/ReportPrint.h"
#include "support/gui/WindowTest.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace orv;
using namespace orv::reports;

namespace {

// Each test starts from the book's records to adjust, posts an adjustment (number 3) and a
// reconciliation (number 4), then opens the window, so the 20 June sale and purchase and the 25
// June adjustment all fall inside the window's starting range.
class frmVATTest : public test::WindowTest<test::VatBook, frmVAT> {
protected:
    // Sold -1.00 and bought 2.00 on 20 June, adjusted 0.50 on 25 June, the purchase matched.
    void SetUp() override {
        WindowTest::SetUp();
        recordsToAdjust();
        // The returned posting numbers are asserted so that a different numbering stops the test
        // here, rather than turning up later as wrong groups.
        ASSERT_EQ(adjustVat({{kCustomer, 2, "0.5"}}), QStringLiteral("3"));
        ASSERT_EQ(reconcile(QStringLiteral("0"), {1}), QStringLiteral("4"));
        open();
    }
    void TearDown() override {
        // Previews are looked up by name through the static ReportPreview::find, so closing them
        // all keeps one test's "rptVAT" preview from being found by the next test.
        ReportPreview::destroyAll();
        WindowTest::TearDown();
    }
    void generate() {
        // Clearing the recorded messages first means ui.texts() afterwards holds only what this
        // run showed.
        ui.clear();
        window->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    }
    // The grouping result set stays open after a successful run, so a refused run is detected by
    // it being closed.
    bool listed() { return window->dataSource().resultSet(VAT::cmdVAT_Grouping).isOpen(); }
    // Each type's group: "type VATAmt: the records' refs and amounts".
    QStringList groups() {
        // The rows are shaped as one parent row per vat_type, each with child rows holding that
        // type's records; for example, group A with one child gives "A 0.5: 2/0.5".
        const ShapedRows::Ptr rows = window->dataSource().resultSet(VAT::cmdVAT_Grouping).rows();
        QStringList out;
        for (int g = 0; g < rows->rowCount(); ++g) {
            const ShapedRows& child = *rows->children(g);
            QStringList records;
            for (int r = 0; r < child.rowCount(); ++r)
                records << child.value(r, child.requireColumn(QStringLiteral("vat_ref"))).toString() + "/" +
                               child.value(r, child.requireColumn(QStringLiteral("Amount"))).toString();
            out << QStringLiteral("%1 %2: %3")
                       .arg(rows->value(g, rows->requireColumn(QStringLiteral("vat_type"))).toString(),
                            rows->value(g, rows->requireColumn(QStringLiteral("VATAmt"))).toString(),
                            records.join(QLatin1Char(' ')));
        }
        return out;
    }
};

} // namespace

TEST_F(frmVATTest, TheRangeFromTodayListsTheUnmatchedRecordsByTypeAndTheBoxClearedListsThemAll) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VAT Return"));
    // The start is the pinned today, 15 June 2010, and the end is one month later.
    EXPECT_EQ(window->picker(QStringLiteral("dtpStart"))->date(), QDate(2010, 6, 15));
    EXPECT_EQ(window->picker(QStringLiteral("dtpEnd"))->date(), QDate(2010, 7, 15));
    EXPECT_TRUE(window->checkBox(QStringLiteral("chkvatbox"))->isChecked());
    // Each picker's hint spells the order its date is shown in.
    for (const auto& [picker, hint] : {std::pair{"dtpStart", "Label2"}, std::pair{"dtpEnd", "Label4"}}) {
        const auto* label = window->findChild<QLabel*>(QLatin1String(hint));
        ASSERT_NE(label, nullptr) << hint;
        // Spaces are stripped and the format is uppercased so that only the order of the day,
        // month and year fields is compared.
        EXPECT_EQ(label->text().remove(QLatin1Char(' ')),
                  window->picker(QLatin1String(picker))->displayFormat().toUpper());
    }
    generate();
    // A valid run shows no message; on failure the last message shown is printed.
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();
    // Groups come out sorted by type; purchase 5001 was matched by posting 4, so with the box
    // checked there is no P group.
    EXPECT_EQ(groups(), (QStringList{"A 0.5: 2/0.5", "S -1: 2/-1"})) << "the matched purchase left out";
    ASSERT_NE(ReportPreview::find(QStringLiteral("rptVAT")), nullptr);
    EXPECT_EQ(ReportPreview::find(QStringLiteral("rptVAT"))->windowTitle(),
              QStringLiteral("VAT Return Report"));

    window->checkBox(QStringLiteral("chkvatbox"))->setChecked(false);
    // With the end set to 25 June, the adjustment made that day still appears, so the end date is
    // inclusive.
    window->picker(QStringLiteral("dtpEnd"))->setDate(QDate(2010, 6, 25));
    generate();
    EXPECT_EQ(groups(), (QStringList{"A 0.5: 2/0.5", "P 2: 5001/2", "S -1: 2/-1"})) << "both days included";
    // A start of 21 June drops the sale and purchase of 20 June and leaves only the adjustment.
    window->picker(QStringLiteral("dtpStart"))->setDate(QDate(2010, 6, 21));
    generate();
    EXPECT_EQ(groups(), QStringList{"A 0.5: 2/0.5"});
}

TEST_F(frmVATTest, AStartAfterTheEndSaysSoAndListsNothing) {
    generate();
    // A first valid run leaves a listing open, so the refused run can be seen to close it.
    ASSERT_TRUE(listed());
    window->picker(QStringLiteral("dtpStart"))->setDate(QDate(2010, 7, 16));
    generate();
    EXPECT_EQ(ui.texts(), QStringList{qtext(frmVAT::kText["StartAfterEnd"])});
    EXPECT_TRUE(window->picker(QStringLiteral("dtpStart"))->hasFocus());
    EXPECT_FALSE(listed()) << "the earlier listing is closed and nothing runs";
}

TEST_F(frmVATTest, ThePrintedListingEndsWithTheNetVatInParenthesesWhenPayable) {
    // test::pdfText extracts the text with pdftotext, so the test cannot run without it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each call generates a fresh listing, lays it out on A4 with the pinned date so the printed
    // date never varies, and reads the PDF twice: once with -bbox to check for layout faults, then
    // as plain text.
    const auto printed = [&] {
        generate();
        ReportPaginator::Options o;
        o.paper = QPageSize::A4;
        o.today = pinnedToday();
        const ReportDocument doc = ReportPaginator::paginate(
            rptVAT(), ReportLauncher::layoutRows(window->dataSource(), rptVAT()), o);
        const QString file = dir.filePath(QStringLiteral("rptVAT.pdf"));
        EXPECT_EQ(test::printFaults(test::pdfText(doc, file, QStringLiteral("-bbox"))), QStringList());
        return test::pdfText(doc, file);
    };
    // With the box checked, the 0.50 adjustment and the 1.00 sale net to -0.50, which prints as
    // "(0.50)" because it is payable.
    const QString text = printed();
    for (const char* t :
         {"VAT TRANSACTION LISTING", "VAT Type :", "VAT Amount:", "(VAT Payable) / Refundable",
          "P = Purchases", "S = Sales", "A = Adjustment", "0.50", "(1.00)", "(0.50)"})
        EXPECT_TRUE(text.contains(QLatin1String(t))) << t << "\n" << text.toStdString();
    // With the matched purchase: 0.50 adjusted, 2.00 bought and 1.00 sold leave 1.50 refundable.
    window->checkBox(QStringLiteral("chkvatbox"))->setChecked(false);
    const QString all = printed();
    EXPECT_TRUE(all.contains(QLatin1String("2.00")) && all.contains(QLatin1String("1.50")) &&
                !all.contains(QLatin1String("(0.50)")))
        << all.toStdString();
}
