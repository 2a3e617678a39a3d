// The "Cash module Report" window over a book of invoices, collections,
// payments and bank adjustments posted through their data classes: the
// forecast of the open invoices by the month they fall due, the actual bank
// movement of a year by month, the year check, and both reports printed.
#include "cash/frmCash.h"
#include "reports/ReportLauncher.h"
#include "reports/ReportPaginator.h"
#include "reports/ReportPreview.h"
#include "reports/cash/CashReportLayouts.h"
#include "reports/cash/DE_Cash.h"
#include "support/SettlementBook.h"
#include "support/gui/PinnedTexts.h"
#include "support/gui/ReportPrint.h"
#include "support/gui/WindowTest.h"
#include "uicore/Controls.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace orv;
using namespace orv::reports;
using test::Journalled;

namespace {

// Builds one book in SetUp through the data classes, opens the cash report window over it, and
// checks the two reports it runs. The forecast puts still-open invoices into twelve periods by the
// month they fall due. The actual report groups the bank movement of the year in the year box by
// account and month. The lines helper reads a command's result set straight from the window's data
// source, so expected rows compare as text. A last test prints both layouts to PDF.
class frmCashTest : public test::WindowTest<test::SettlementBook, frmCash> {
protected:
    // Today is 15 June 2010; customers pay in 30 days, suppliers in 45.
    void SetUp() override {
        WindowTest::SetUp();
        // A collection of 7 below leaves 100 of this invoice open.
        due = sellTo(kCustomer, 10, QStringLiteral("10")); // 107.00, due July
        later = sellTo(kCustomer, 1, QStringLiteral("10"), QStringLiteral("1"),
                       QDate(2011, 6, 1)); // due July 2011
        buyFrom(kSupplier, 7001, 4, QStringLiteral("25"), QStringLiteral("1"), QDate(2010, 6, 10));
        buyFrom(kSupplier, 7002, 1, QStringLiteral("100"), QStringLiteral("1"),
                QDate(2010, 1, 10)); // overdue
        ASSERT_NE(settle(collection, {{due, "7"}}, {.cheque = "R-1"}).toLongLong(), 0)
            << lastReason.toStdString();
        ASSERT_NE(settle(payment, {{7001, "7"}},
                         {.party = "2010", .partyName = "Harbour Supplies", .cheque = "P-1"})
                      .toLongLong(),
                  0)
            << lastReason.toStdString();
        // Four bank adjustments: charges and a transfer in June 2010, other income in January
        // 2010, and charges in February 2011 that only the 2011 report should show.
        charges = adjustBank({{6400, "1234.50"}}, QStringLiteral("A-1")).toLongLong();
        transfer = adjustBank({{kOtherBank, "500"}}, QStringLiteral("A-2")).toLongLong();
        january = adjustBank({{4100, "-50"}}, QStringLiteral("A-3"), kBank, QDate(2010, 1, 31)).toLongLong();
        nextYear = adjustBank({{6400, "20"}}, QStringLiteral("A-4"), kBank, QDate(2011, 2, 1)).toLongLong();
        // The later posting carries the higher document number.
        ASSERT_GT(nextYear, january);
        open();
    }
    void TearDown() override {
        // Previews are destroyed before the base tear-down, so none carries into the next test.
        ReportPreview::destroyAll();
        WindowTest::TearDown();
    }
    QLineEdit* year() { return window->box(QStringLiteral("txtYear")); }
    QPushButton* button(const char* name) {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    void press(const char* name) {
        // Messages are cleared first, so texts() afterwards holds only what this click raised.
        ui.clear();
        button(name)->click();
    }
    // Every row of a command's last result: its code, name, number, the
    // periods holding an amount as "P<n>=amount", and the total.
    QStringList lines(const QString& command) {
        // Columns 0–2 are code, name and number, 3–14 are P1 to P12, and 15 is the total; a period
        // is skipped only when its text is exactly "0".
        const ShapedRows::Ptr rows = window->dataSource().resultSet(command).rows();
        QStringList out;
        for (int r = 0; r < rows->rowCount(); ++r) {
            QStringList cells{rows->value(r, 0).toString(), rows->value(r, 1).toString(),
                              rows->value(r, 2).toString()};
            for (int p = 1; p <= 12; ++p)
                if (rows->value(r, 2 + p).toString() != QLatin1String("0"))
                    cells << QStringLiteral("P%1=%2").arg(p).arg(rows->value(r, 2 + p).toString());
            cells << rows->value(r, 15).toString();
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QString n(qint64 v) { return QString::number(v); }

    qint64 due = 0, later = 0, charges = 0, transfer = 0, january = 0, nextYear = 0;
};

} // namespace

TEST_F(frmCashTest, TheButtonsStandAboveOneAnotherAndTabFromTheForecast) {
    EXPECT_EQ(window->windowTitle(), "Cash module Report");
    EXPECT_EQ(button("Command2")->text(), "Print Actual Cash Flow");
    EXPECT_EQ(button("Command1")->text(), "Print Cash Flow Forecast");
    EXPECT_EQ(year()->text(), "2010");
    // The actual button sits above the forecast button, with the year box to the right; tab goes
    // forecast, actual, year.
    EXPECT_LT(button("Command2")->geometry().top(), button("Command1")->geometry().top());
    EXPECT_GT(year()->geometry().left(), button("Command1")->geometry().left());
    EXPECT_EQ(button("Command1")->nextInFocusChain(), button("Command2"));
    EXPECT_EQ(button("Command2")->nextInFocusChain(), year());
}

TEST_F(frmCashTest, TheForecastPutsEachOpenInvoiceInTheMonthItFallsDue) {
    press("Command1");
    // Pressing a second time must still raise no message.
    press("Command1");
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();
    EXPECT_EQ(ReportPreview::find("rptCF_forecast")->windowTitle(), "Cash Flow Forecast");
    // Worked: 107 less 7 collected leaves 100, due in July, so P2. The 2011 sale opens at 10.7.
    // Purchase 7001 is 107 less 7 paid, due in July at 45 days, so P2. Purchase 7002, 107, fell
    // due in February and so sits in P1. Supplier amounts are negative.
    EXPECT_EQ(lines(DE_Cash::cmCF_forecast), (QStringList{"1200|Acme Trading|" + n(due) + "|P2=100|100",
                                                          "1200|Acme Trading|" + n(later) + "|P12=10.7|10.7",
                                                          "2010|Harbour Supplies|7001|P2=-100|-100",
                                                          "2010|Harbour Supplies|7002|P1=-107|-107"}))
        << "overdue in the first period, more than eleven months ahead in the last";
}

TEST_F(frmCashTest, TheActualMovementTakesEveryBankPostingOfTheYearByMonth) {
    press("Command2");
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();
    EXPECT_EQ(ReportPreview::find("rptCF_Actual")->windowTitle(), "Actual Cash Movement");
    // Each row shows the bank's side of a posting: the 1234.50 of charges leaves as −1234.5, the
    // −50 of other income comes in as +50 in P1, and the 2011 adjustment is left out.
    EXPECT_EQ(lines(DE_Cash::cmCF_Actual),
              (QStringList{"1000|Cash at Bank|" + n(transfer) + "|P6=500|500",
                           "1020|Harbour Bank|" + n(transfer) + "|P6=-500|-500",
                           "1200|Acme Trading|" + n(due) + "|P6=7|7", "2010|Harbour Supplies|7001|P6=-7|-7",
                           "4100|Other Income|" + n(january) + "|P1=50|50",
                           "6400|Bank Charges|" + n(charges) + "|P6=-1234.5|-1234.5"}))
        << "a transfer shows each bank's side under the other bank";
    // Bank accounts for 2010 net to 7 − 7 − 1234.50 + 50 = −1184.50, since the transfer's two
    // sides cancel; dividing by 10000.0 turns the stored figure into money.
    EXPECT_EQ(scalar("SELECT printf('%.2f', SUM(Amount_NU) / 10000.0) FROM Ledger_T WHERE Year_SI = 2010 AND "
                     "GL_ID IN (SELECT Bank_Code_VC FROM Bank_T)"),
              "-1184.50");

    // Spaces around the year are accepted; 2011 holds only the February charges, in P2.
    year()->setText(" 2011 ");
    press("Command2");
    EXPECT_EQ(lines(DE_Cash::cmCF_Actual), QStringList{"6400|Bank Charges|" + n(nextYear) + "|P2=-20|-20"});
}

TEST_F(frmCashTest, TheActualMovementWantsAYearThatIsASixteenBitWholeNumber) {
    press("Command2");
    ASSERT_TRUE(window->dataSource().resultSet(DE_Cash::cmCF_Actual).isOpen());
    year()->setText("  ");
    press("Command2");
    // A blank year gives one message, takes focus to the box and tints it.
    EXPECT_EQ(ui.texts(), QStringList{"Specify Year"});
    EXPECT_TRUE(year()->hasFocus());
    EXPECT_TRUE(isTinted(year()));
    EXPECT_FALSE(window->dataSource().resultSet(DE_Cash::cmCF_Actual).isOpen()) << "closed before the check";
    // A non-number and 40000, above 32767, each raise one message starting "Year: " and leave the
    // result closed.
    for (const char* wrong : {"20x0", "40000"}) {
        year()->setText(QString::fromLatin1(wrong));
        press("Command2");
        EXPECT_EQ(ui.texts().size(), 1) << wrong;
        EXPECT_TRUE(ui.lastText().startsWith("Year: ")) << ui.lastText().toStdString();
        EXPECT_FALSE(window->dataSource().resultSet(DE_Cash::cmCF_Actual).isOpen()) << wrong;
    }
    year()->setText("2010");
    press("Command2");
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();
    // A valid year clears the messages but not the tint.
    EXPECT_TRUE(isTinted(year())) << "the tint stays";
}

TEST_F(frmCashTest, BothReportsPrintTheirTitleAndEveryFigureWholeOnA4AndLetter) {
    // The text checks need pdftotext, so the test is skipped without it.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    press("Command1");
    press("Command2");
    ASSERT_TRUE(ui.texts().isEmpty()) << ui.lastText().toStdString();
    const std::pair<const ReportLayout&, QStringList> reports[] = {
        {rptCF_forecast(), {"CASH FLOW FORECAST", "Customer Name:", "P12", "Total:", "(107.00)", "10.70"}},
        {rptCF_Actual(),
         {"ACTUAL COLLECTION & PAYMENT", "Co. Name:", "P12:", "(1,234.50)", "500.00", "Other Income"}},
    };
    // Each layout is paginated on both papers with the pinned today, written to a PDF and read
    // back as text for the expected words, then read again with -bbox, which must show no print
    // faults.
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter})
        for (const auto& [layout, texts] : reports) {
            ReportPaginator::Options o;
            o.paper = paper;
            o.today = pinnedToday();
            const ReportDocument doc = ReportPaginator::paginate(
                layout, ReportLauncher::layoutRows(window->dataSource(), layout), o);
            const QString file = dir.filePath(layout.name() + QStringLiteral(".pdf"));
            const QString text = test::pdfText(doc, file);
            for (const QString& t : texts)
                EXPECT_TRUE(text.contains(t))
                    << layout.name().toStdString() << " lacks " << t.toStdString() << "\n"
                    << text.toStdString();
            EXPECT_EQ(test::printFaults(test::pdfText(doc, file, QStringLiteral("-bbox"))), QStringList())
                << layout.name().toStdString() << " on " << paper;
        }
}
