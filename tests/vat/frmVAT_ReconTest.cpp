// The VAT reconciliation window: a status chosen, the records of that status
// dragged into the reconciliation, checked and posted, and a record another
// posting changed in the meantime refused.
#include "vat/frmVAT_Recon.h"
#include "support/VatBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace orv;

namespace {

// SetUp posts adjustment 3 on ref 2 before opening, so this window's first accepted reconciliation
// is numbered 4 and lists three unmatched records.
class frmVAT_ReconTest : public test::WindowTest<test::VatBook, frmVAT_Recon> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        recordsToAdjust();
        ASSERT_EQ(adjustVat({{kCustomer, 2, "0.5"}}), QStringLiteral("3"));
        open();
    }
    // The texts the status names: the list's, the post button's, the lines' and the total's.
    QStringList statusTexts() {
        return {window->lbltext->text(), window->cmdSend->text(), window->Label9->text(),
                window->Label14->text()};
    }
};

} // namespace

TEST_F(frmVAT_ReconTest, AStatusNamesTheListTheLinesAndTheTotalAndARecordIsTakenOnce) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("VAT Reconciliation"));
    EXPECT_EQ(items(window->cboCompany), (QStringList{"0", "1"}));
    EXPECT_EQ(statusTexts(), (QStringList{QString(), "POST", QString(), QString()}));
    EXPECT_EQ(window->hfgProducts->rows(), 0) << "nothing is listed before a status is chosen";
    // The period boxes start at the year and month of the pinned date, June 2010.
    EXPECT_EQ((QStringList{window->txtYear->text(), window->txtMonth->text()}), (QStringList{"2010", "6"}));

    choose(window->cboCompany, QStringLiteral("0"));
    EXPECT_EQ(statusTexts(),
              (QStringList{"Unmatched VAT Records", "Allocate", "Allocate VAT", "Total Allocated"}));
    // Status 0 offers the sale, the purchase and the adjustment.
    ASSERT_EQ(window->hfgProducts->rows(), 3);
    test::dropPickRow(*window, 0);
    // Dropping a row must not scroll the list sideways, even though the list is wide enough to
    // scroll.
    ASSERT_GT(window->hfgProducts->horizontalScrollBar()->maximum(), 0) << "the list is wider than its room";
    EXPECT_EQ(window->hfgProducts->horizontalScrollBar()->value(), 0) << "the first column stays in view";
    test::dropPickRow(*window, 2);
    // Rows 0 and 2 are the sale, -1.00, and the adjustment, 0.50, which sum to -0.50.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("-$ 0.50")) << "the VAT of the records listed";
    ui.clear();
    // Dropping row 0 again is refused, and the line count stays at 2.
    test::dropPickRow(*window, 0);
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.texts(), QStringList{"Items already exists!"});
    EXPECT_EQ(window->lines().recordCount(), 2);
    EXPECT_EQ(test::lineCell(*window, 1, QStringLiteral("vat_type")), QStringLiteral("A"));

    // Switching status discards the lines and resets the total.
    choose(window->cboCompany, QStringLiteral("1"));
    EXPECT_EQ(statusTexts(), (QStringList{"Already Matched VAT Records", "Reverse", "Reverse Allocated VAT",
                                          "Total Reversal"}));
    EXPECT_EQ(window->lines().recordCount(), 0);
    EXPECT_EQ(window->hfgProducts->rows(), 0);
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.00"));
}

TEST_F(frmVAT_ReconTest, TheChecksRunInOrderThenAllocatingAndReversingChangeTheRecords) {
    EXPECT_EQ(post(), QStringLiteral("Specify Employee Name!")) << "the employee first, even with no line";
    window->cboEmployee->setEditText(QStringLiteral("Nobody, Here"));
    // A typed name that matches no employee counts as none, and focus goes back to the box.
    EXPECT_EQ(post(), QStringLiteral("Specify Employee Name!")) << "a name that is no employee's";
    EXPECT_TRUE(window->cboEmployee->hasFocus());
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), QStringLiteral("No items listed in the VAT Reconciliation Listbox!"));

    choose(window->cboCompany, QStringLiteral("0"));
    for (int row : {0, 1, 2})
        test::dropPickRow(*window, row);
    // The year box is not checked, so this text does not stop the post.
    window->txtYear->setText(QStringLiteral("year"));
    EXPECT_EQ(post(), QStringLiteral("Your VAT Reconciliation has been posted. The Posting number is: 4"))
        << "the period boxes are neither checked nor posted";
    EXPECT_TRUE(test::isPosted(*window));
    EXPECT_EQ(window->txtOrderID->text(), QStringLiteral("4"));

    choose(window->cboCompany, QStringLiteral("1"));
    // Status 1 lists the matched records; ref 5001 is found in column 1 and dropped to be
    // reversed.
    test::dropPickRow(*window, test::pickRowOf(*window, 1, QStringLiteral("5001")));
    EXPECT_EQ(post(), QStringLiteral("Your VAT Reconciliation has been posted. The Posting number is: 5"));
    // The purchase alone is back to 0 under posting 5, while the sale and the adjustment keep the
    // 1 from posting 4.
    EXPECT_EQ(vatRecords(), QStringLiteral("S/1200/2/-100/1/4 P/2010/5001/200/0/5 A/1200/2/50/1/4"));
    // The reversal is dated with the picker's date, not today's clock.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(vat_date, ' ') FROM VAT_Return WHERE postingid = 5")),
        QStringLiteral("2010-06-15"))
        << "the posting date of the picker";
}

TEST_F(frmVAT_ReconTest, ARecordAnotherPostingChangedIsRefusedAndTheLinesStay) {
    choose(window->cboCompany, QStringLiteral("0"));
    window->cboEmployee->setCurrentIndex(0);
    test::dropPickRow(*window, 0);
    test::dropPickRow(*window, 1);
    // Posting 4 matches ref 5001 outside the window, so the window's second line no longer has an
    // unmatched record of that amount.
    ASSERT_EQ(reconcile(QStringLiteral("0"), {1}), QStringLiteral("4"));
    EXPECT_EQ(post(), QStringLiteral("Line 2: reference 5001 of party 2010 has no VAT record of this amount "
                                     "left to change; another posting has already changed it. Press NEW to "
                                     "list the records again.\nError Entering Order"));
    EXPECT_EQ(window->lines().recordCount(), 2);
    // The line that was refused becomes the current one.
    EXPECT_EQ(window->dgrOrderDetails->currentIndex().row(), 1) << "the line to mend";
    EXPECT_TRUE(window->cmdSend->isEnabled());
    EXPECT_EQ(count(QStringLiteral("VAT_Return")), 1) << "nothing of the refused posting stays";
}

TEST_F(frmVAT_ReconTest, ARecordWhoseCellDoesNotFitItsLineIsRefusedAndAddsNothing) {
    choose(window->cboCompany, QStringLiteral("0"));
    std::vector<FieldInfo> fields;
    // A detached set of eleven text cells stands in for the pick row; its third cell, "four",
    // cannot be read as the number the line needs.
    for (int cell = 0; cell < 11; ++cell)
        fields.push_back({QStringLiteral("c%1").arg(cell), DataType::Text, 0});
    window->hfgProducts->setRecordset(
        Recordset::detached(fields, {{Variant(QStringLiteral("1200")), Variant(QStringLiteral("2")),
                                      Variant(QStringLiteral("four")), Variant(QStringLiteral("5")),
                                      Variant(QStringLiteral("0")), Variant(QStringLiteral("S")), Variant(),
                                      Variant(QStringLiteral("-1")), Variant(), Variant(), Variant()}}),
        {});
    ui.clear();
    // Pressed, then let go over the lines, as the clerk drops it.
    QTest::mousePress(window->hfgProducts->viewport(), Qt::LeftButton, {},
                      window->hfgProducts->visualRect(window->hfgProducts->model()->index(0, 1)).center());
    // The drop is signalled directly rather than dragged with the mouse.
    emit window->dgrOrderDetails->dropped();
    ASSERT_EQ(ui.texts().size(), 1);
    // The message names the cell text that does not fit.
    EXPECT_TRUE(ui.lastText().contains(QLatin1String("four"))) << ui.lastText().toStdString();
    EXPECT_EQ(window->lines().recordCount(), 0);
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 0.00"));
}
