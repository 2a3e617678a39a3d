// The closing-rate window: a country chosen, its rates dragged into the
// lines, each given the year, period and rate of the new period, checked
// and posted.
#include "forex/frmAP_Forex.h"
#include "support/ForexBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// SetUp opens the window, so each test starts with it open and no employee chosen.
class frmAP_ForexTest : public test::WindowTest<test::ForexBook, frmAP_Forex> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open();
    }
    // The rate on record dragged in and given a year, period and rate.
    void rateLine(const QString& year, const QString& period, const QString& rate) {
        test::dropPickRow(*window, 0);
        const int row = window->lines().recordCount() - 1;
        test::editLineCell(*window, row, QStringLiteral("Year_TI"), year);
        test::editLineCell(*window, row, QStringLiteral("Period_SI"), period);
        test::editLineCell(*window, row, QStringLiteral("Clsg_Rate"), rate);
    }
};

} // namespace

TEST_F(frmAP_ForexTest, TheChecksRunInOrderThenTheRatesPostAndTheCountryEmpties) {
    EXPECT_EQ(window->windowTitle(), qtext(frmAP_Forex::kText["Caption"]));
    // With no employee chosen the employee check fires first, before the missing lines, and focus
    // moves to the employee box.
    EXPECT_EQ(post(), qtext(frmAP_Forex::kText["SpecifyEmployee"]))
        << "the employee first, even with no line";
    EXPECT_TRUE(focusedIn(window->cboEmployee));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), qtext(frmAP_Forex::kText["NoLines"]));

    // Choosing a country fills its name and currency and offers its one rate on record.
    choose(window->cboCompany, QStringLiteral("UNITED STATES"));
    EXPECT_EQ(window->txtName->text(), QStringLiteral("United States of America"));
    EXPECT_EQ(window->txtCurrency->text(), QStringLiteral("USD"));
    ASSERT_EQ(window->hfgProducts->rows(), 1) << "December 2010's rate";
    test::dropPickRow(*window, 0);
    ui.clear();
    test::dropPickRow(*window, 0);
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.texts(), QStringList(qtext(frmAP_Forex::kText["RateExists"])));
    ui.clear();
    // Blanking the rate is refused when the cell is edited, not at post.
    test::editLineCell(*window, 0, QStringLiteral("Clsg_Rate"), QString());
    EXPECT_EQ(ui.texts(), QStringList(qtext(frmAP_Forex::kText["SpecifyRate"])));
    test::editLineCell(*window, 0, QStringLiteral("Period_SI"), QStringLiteral("1"));
    test::editLineCell(*window, 0, QStringLiteral("Year_TI"), QStringLiteral("2011"));
    test::editLineCell(*window, 0, QStringLiteral("Clsg_Rate"), QStringLiteral("1.31"));
    rateLine(QStringLiteral("2011"), QStringLiteral("2"), QStringLiteral("1.32"));
    // Rate lines carry no amount, so the total stays at zero.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.00"));

    const QString posted = post();
    EXPECT_EQ(posted, qtext(frmAP_Forex::kText["Posted"]) + window->txtOrderID->text());
    EXPECT_TRUE(test::isPosted(*window));
    // Both rows keep the dragged rate's date_dt of 2010-06-15, not a date in their new period.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(Year_TI || '/' || Period_SI || ' ' || Clsg_Rate || ' ' || "
                              "date_dt, ', ') FROM Forex_Master_T WHERE Year_TI = 2011")),
        QStringLiteral("2011/1 1.31 2010-06-15, 2011/2 1.32 2010-06-15"));
    EXPECT_EQ(window->cboCompany->currentText(), QString());
    EXPECT_EQ(window->txtName->text(), QStringLiteral("United States of America")) << "its boxes stay";
}

TEST_F(frmAP_ForexTest, ARefusedRateKeepsTheLinesAndSaysWhy) {
    window->cboEmployee->setCurrentIndex(0);
    choose(window->cboCompany, QStringLiteral("JAPAN"));
    // A rate of 0 is accepted while typing. It is refused only by the check at post.
    rateLine(QStringLiteral("2011"), QStringLiteral("1"), QStringLiteral("0"));
    ui.clear();
    // A year that is not a number is refused as soon as the cell is edited.
    test::editLineCell(*window, 0, QStringLiteral("Year_TI"), QStringLiteral("20x1"));
    EXPECT_EQ(ui.texts().size(), 1) << "a year that is no number is refused with a message";
    EXPECT_EQ(test::lineCell(*window, 0, QStringLiteral("Year_TI")), QStringLiteral("2011"))
        << "and lost nothing";
    EXPECT_EQ(post(), QStringLiteral("Line 1: enter a closing rate above 0.\n") + clsAP_Forex::kFailureText);
    // Nothing is written to Forex_Master_Org_T.
    EXPECT_EQ(count(QStringLiteral("Forex_Master_Org_T")), 0);
    EXPECT_EQ(window->lines().recordCount(), 1);
    EXPECT_FALSE(test::isPosted(*window));
    EXPECT_EQ(window->cboCompany->currentText(), QString()) << "refused as posted, the country empties";
}
