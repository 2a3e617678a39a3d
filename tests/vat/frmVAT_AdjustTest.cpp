// The VAT adjustment window: a code chosen, its records dragged into the
// adjustment, amounts, descriptions and accounts given, checked and posted.
#include "vat/frmVAT_Adjust.h"
#include "support/VatBook.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/PinnedTexts.h"
#include "support/gui/WindowTest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace orv;

namespace {

// The window opens on the book's records with nothing posted yet, so the first accepted adjustment
// gets posting number 3.
class frmVAT_AdjustTest : public test::WindowTest<test::VatBook, frmVAT_Adjust> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        recordsToAdjust();
        open();
    }
    void drop(const QString& ref) {
        // The pick row is found by its ref in column 2; the assertion stops the test when the ref
        // is not offered rather than dropping a wrong row.
        const int row = test::pickRowOf(*window, 2, ref);
        ASSERT_GE(row, 0) << ref.toStdString();
        test::dropPickRow(*window, row);
    }
    void edit(int row, const char* field, const QString& text) {
        test::editLineCell(*window, row, QString::fromLatin1(field), text);
    }
    // A line adjusting a record by an amount against other income (4100).
    void adjusting(const QString& ref, const QString& amount) {
        drop(ref);
        // A dropped record is appended as the last line, so its row is one less than the count.
        const int row = window->lines().recordCount() - 1;
        edit(row, "VAT_Input_Output", amount);
        edit(row, "Description", QStringLiteral("rounding"));
        edit(row, "GL_ID", QString::number(kOtherIncome));
    }
};

} // namespace

TEST_F(frmVAT_AdjustTest, ChoosingACodeShowsItAndOffersItsRecordsOnceEach) {
    EXPECT_EQ(window->windowTitle(), qtext(frmVAT_Adjust::kText["Caption"]));
    EXPECT_EQ(items(window->cboCompany).last(), QStringLiteral("Reduced Rated"));
    EXPECT_EQ(window->hfgProducts->rows(), 0) << "nothing is offered before a code is chosen";
    choose(window->cboCompany, QStringLiteral("Reduced Rated"));
    // These boxes show the code's own fields; 2200 is the account that posting later refuses as
    // this code's control account.
    EXPECT_EQ((QStringList{window->txtCurType->text(), window->txtCity->text(), window->txtPostal->text(),
                           window->txtAddress->text()}),
              (QStringList{"4", "5", "2200", "VAT-000-001"}));
    // Only records 2 and 5001 carry this code in the book.
    EXPECT_EQ(window->hfgProducts->rows(), 2);

    drop(QStringLiteral("2"));
    drop(QStringLiteral("5001"));
    edit(0, "VAT_Input_Output", QStringLiteral("10"));
    edit(1, "VAT_Input_Output", QStringLiteral("-2.50"));
    // The subtotal is the sum of the lines, 10 + -2.50 = 7.50.
    EXPECT_EQ(window->txtSubTotal->text(), QStringLiteral("$ 7.50"));
    ui.clear();
    // Dropping ref 2 a second time beeps, shows InvoiceExists and adds no line.
    drop(QStringLiteral("2"));
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.texts(), QStringList(qtext(frmVAT_Adjust::kText["InvoiceExists"])));
    EXPECT_EQ(window->lines().recordCount(), 2);

    choose(window->cboCompany, QStringLiteral("Standard Rated"));
    EXPECT_EQ(window->lines().recordCount(), 0) << "another code discards the lines not posted";
    // Standard Rated offers no records in this book, so the grid is empty as well as the lines.
    EXPECT_EQ(window->hfgProducts->rows(), 0);
}

TEST_F(frmVAT_AdjustTest, TheChecksRunInOrderAndARefusedPostKeepsEveryBoxAndLine) {
    EXPECT_EQ(post(), qtext(frmVAT_Adjust::kText["SpecifyEmployee"]))
        << "the employee first, even with no line";
    choose(window->cboCompany, QStringLiteral("Reduced Rated"));
    window->cboEmployee->setCurrentIndex(0);
    EXPECT_EQ(post(), qtext(frmVAT_Adjust::kText["NoLines"]));
    drop(QStringLiteral("2"));
    // A zero amount passes until the amount check, where it is refused as if no amount were given.
    edit(0, "VAT_Input_Output", QStringLiteral("0"));
    EXPECT_EQ(post(), qtext(frmVAT_Adjust::kText["SpecifyAccount"])) << "the account before the description";
    edit(0, "GL_ID", QStringLiteral("2200"));
    EXPECT_EQ(post(), qtext(frmVAT_Adjust::kText["SpecifyDescription"]));
    edit(0, "Description", QStringLiteral("rounding"));
    EXPECT_EQ(post(), qtext(frmVAT_Adjust::kText["SpecifyAmount"]));
    edit(0, "VAT_Input_Output", QStringLiteral("1.005"));
    // 1.005 carries a fraction of a cent.
    EXPECT_EQ(post(), qtext(frmVAT_Adjust::kText["WholeCents"]));

    // The account exists: the reason alone, not "COA Code does not exist".
    edit(0, "VAT_Input_Output", QStringLiteral("-1"));
    EXPECT_EQ(post(), QStringLiteral("Line 1: account 2200 is this VAT code's own control account; post the "
                                     "adjustment against another account."));
    // A refused post leaves no rows in Temp_VAT_Control.
    EXPECT_EQ(count(QStringLiteral("Temp_VAT_Control")), 0);
    const QStringList typed{"Reduced Rated", "4", "5", window->cboEmployee->itemText(0), "-$ 1.00"};
    const auto boxes = [this] {
        return QStringList{window->cboCompany->currentText(), window->txtCurType->text(),
                           window->txtCity->text(), window->cboEmployee->currentText(),
                           window->txtSubTotal->text()};
    };
    EXPECT_EQ(boxes(), typed);
    EXPECT_EQ(window->lines().recordCount(), 1) << "the lines stay";

    edit(0, "GL_ID", QStringLiteral("9999"));
    // Reasons found while posting follow clsVATAdjust::kFailureText, one line each.
    EXPECT_EQ(post(), clsVATAdjust::kFailureText +
                          QStringLiteral("\nLine 1: account 9999 is not an active account of the chart."));
    EXPECT_EQ(boxes(), typed);

    // Every question is now answered no, so the success that follows shows that none was asked,
    // which is checked afterwards.
    ui.answerQuestions(false);
    edit(0, "GL_ID", QString::number(kOtherIncome));
    // The refused attempts used no number, so this post still gets 3.
    EXPECT_EQ(post(), qtext(frmVAT_Adjust::kText["Posted"]) + QStringLiteral("3"))
        << "posted again as typed, with no question";
    EXPECT_TRUE(ui.questions().isEmpty());
}

TEST_F(frmVAT_AdjustTest, APostedAdjustmentIsNumberedThenTheBoxesEmptyAndTheGridsLock) {
    choose(window->cboCompany, QStringLiteral("Reduced Rated"));
    window->cboEmployee->setCurrentIndex(0);
    adjusting(QStringLiteral("2"), QStringLiteral("10"));
    adjusting(QStringLiteral("5001"), QStringLiteral("-2.5"));
    QString shown;
    // The order box is read while the confirmation is showing, because it is emptied once the
    // confirmation closes.
    ui.onMessage([&](const auto&) { shown = window->txtOrderID->text(); });
    EXPECT_EQ(post(), qtext(frmVAT_Adjust::kText["Posted"]) + QStringLiteral("3"));
    EXPECT_EQ(shown, QStringLiteral("3")) << "the number shows while the confirmation is open";
    EXPECT_EQ(window->txtOrderID->text(), QString());
    EXPECT_TRUE(test::isPosted(*window));
    // The two lines, 10 and -2.5, put their 7.50 total on other income, where it reads as -7.50.
    EXPECT_EQ(balance(kOtherIncome), QStringLiteral("-7.50"));
    // Amounts are stored in hundredths, so 10 becomes 1000 and -2.5 becomes -250, each at the
    // code's rate of 5.0.
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT group_concat(vat_ref || '/' || vat_rate || '/' || (Amount / 100), ' ') "
                              "FROM VAT_Control WHERE vat_type = 'A'")),
        QStringLiteral("2/5.0/1000 5001/5.0/-250"));

    choose(window->cboCompany, QStringLiteral("Reduced Rated"));
    EXPECT_FALSE(test::isPosted(*window));
    // The two original records and the two new adjustments.
    EXPECT_EQ(window->hfgProducts->rows(), 4) << "the adjustments are records of the code too";
}
