// The chart-of-accounts window: its lists, checks, requests and buttons.
#include "gl/frmCOASetup.h"
#include "GlWindowTest.h"
#include "gl/clsGLEntry.h"
#include "support/gui/PinnedTexts.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>

using namespace orv;

namespace {

class frmCOASetupTest : public test::GlWindowTest<frmCOASetup> {
protected:
    void SetUp() override {
        test::GlWindowTest<frmCOASetup>::SetUp();
        open();
    }
    // Collects each item's text in list order, so a whole list can be compared in one EXPECT_EQ;
    // an empty combo gives an empty list.
    QStringList entries(QComboBox* list) const {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->itemText(i);
        return out;
    }
    // Fills the account's fields as the clerk types them.
    void fill(const QString& code, const QString& name, const QString& type, const QString& category,
              const QString& sub, const QString& status) {
        // CLEAR is clicked first so the keys typed below do not land after text left by the
        // previous case; the six fields are then typed in the same order the window checks them.
        window->cmdClear->click();
        type_(window->txtAcctCode, code);
        type_(window->txtAcctName, name);
        type_(window->cboAcctType, type);
        type_(window->cboAcctCategory, category);
        type_(window->cboSubCat, sub);
        type_(window->txtStatus, status);
    }
    // Inside fill the parameter named type hides the inherited type(), so fill reaches it through
    // this static wrapper.
    static void type_(QWidget* box, const QString& text) { type(box, text); }
    // Choosing a name in cboCompany loads that account's six fields and turns the request buttons
    // back on, as the picking test shows.
    void pick(const QString& name) { choose(window->cboCompany, name); }
    // True only when all three buttons match together: CREATE is cmdSend. For example,
    // buttons(false, true, true) means only CREATE is disabled.
    bool buttons(bool create, bool update, bool remove) const {
        return window->cmdSend->isEnabled() == create && window->cmdUpdate->isEnabled() == update &&
               window->cmdDelete->isEnabled() == remove;
    }
};

} // namespace

// Each key of kText must map to exactly this wording, so any changed caption or message fails
// here; the leading and trailing spaces and the unclosed bracket are part of what is pinned.
TEST(frmCOASetupTexts, CaptionsAndMessagesAreAsWritten) {
    test::expectPinnedTexts(frmCOASetup::kText,
                            {
                                {"frmCOASetup", "COA Master"},
                                {"fraStep1", "STEP 1 [CREATE SUB-TYPE]"},
                                {"lblAcctCat", "Account Category : "},
                                {"cmdCreate", "CREATE"},
                                {"lblCreateSubCat", "Sub Category :"},
                                {"cmdNewSubCat", "CREATE"},
                                {"fraAccount", " [CREATE CHART OF ACCOUNTS"},
                                {"lblCompany", "Filter By Name :"},
                                {"lblAcctCode", "Account Code :"},
                                {"lblAcctName", "Account Name : "},
                                {"lblAcctType", "Account Type : "},
                                {"TypeBS", "BS"},
                                {"TypePL", "PL"},
                                {"lblAcctCategory", "Account Category : "},
                                {"lblSubCat", "Sub Category :"},
                                {"lblStatus", "Account Status :"},
                                {"lblStatusHint", "[ 1 = Active | 0 = Inactive ]"},
                                {"fraFunction", "Function"},
                                {"NoAcctCode", "Enter Account Code"},
                                {"NoAcctName", "Enter Account Name"},
                                {"NoAcctType", "Select Account Type"},
                                {"NoAcctCategory", "Select an Account Category"},
                                {"NoSubCat", "Select a Sub Category"},
                                {"NoStatus", "Enter Status"},
                                {"StatusRange", "Status : Specify 1 as ACTIVE ; 0 as INACTIVE"},
                            });
}

// After load, both category combos hold the same six categories in this order, the step-1 CREATE
// buttons are disabled, NEW is hidden and all three request buttons are enabled.
TEST_F(frmCOASetupTest, LoadsItsListsAndButtons) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("COA Master"));
    EXPECT_EQ(window->fraStep1->title(), QStringLiteral("STEP 1 [CREATE SUB-TYPE]"));
    EXPECT_EQ(window->fraAccount->title(), QStringLiteral(" [CREATE CHART OF ACCOUNTS"));
    const QStringList categories = {QStringLiteral("ASSETS"),        QStringLiteral("LIABILITIES"),
                                    QStringLiteral("EQUITY"),        QStringLiteral("INCOME"),
                                    QStringLiteral("COST OF SALES"), QStringLiteral("EXPENSES")};
    EXPECT_EQ(entries(window->cboAcctCat), categories);
    EXPECT_EQ(entries(window->cboAcctCategory), categories);
    EXPECT_EQ(window->cboSubCat->count(), 13);
    EXPECT_EQ(window->cboCreateSubCat->itemText(0), QStringLiteral("CURRENT ASSETS"));
    EXPECT_EQ(entries(window->cboAcctType), QStringList({QStringLiteral("BS"), QStringLiteral("PL")}));
    // The filter list holds 25 account names; only its first and last entries are pinned here.
    EXPECT_EQ(window->cboCompany->count(), 25);
    EXPECT_EQ(window->cboCompany->itemText(0), QStringLiteral("Acc Depreciation"));
    EXPECT_EQ(window->cboCompany->itemText(24), QStringLiteral("VAT Control"));
    EXPECT_FALSE(window->cmdCreate->isEnabled());
    EXPECT_FALSE(window->cmdNewSubCat->isEnabled());
    EXPECT_FALSE(window->cmdNew->isVisible());
    EXPECT_TRUE(buttons(true, true, true));
    // The window's staging recordset holds exactly one record once loading ends.
    EXPECT_EQ(window->staging().recordCount(), 1);
}

// Each UPDATE click must show exactly one message, for the first empty field, and focus that
// field. The test then fills that field, so the next click moves on to the next check: code, name,
// type, category, sub-category, status.
TEST_F(frmCOASetupTest, ChecksRunInOrderAndStopAtTheFirstFailure) {
    struct Step {
        QWidget* box;
        QString text;
        QString message;
        QString title;
    };
    // The first five messages carry this title; only the empty-status message uses "Missing
    // field".
    const QString app = QStringLiteral("Orvanwise");
    const std::vector<Step> steps = {
        {window->txtAcctCode, QStringLiteral("6600"), QStringLiteral("Enter Account Code"), app},
        {window->txtAcctName, QStringLiteral("Travel"), QStringLiteral("Enter Account Name"), app},
        {window->cboAcctType, QStringLiteral("PL"), QStringLiteral("Select Account Type"), app},
        {window->cboAcctCategory, QStringLiteral("EXPENSES"), QStringLiteral("Select an Account Category"),
         app},
        {window->cboSubCat, QStringLiteral("OPERATING EXPENSES"), QStringLiteral("Select a Sub Category"),
         app},
        {window->txtStatus, QStringLiteral("abc"), QStringLiteral("Enter Status"),
         QStringLiteral("Missing field")},
    };
    window->cmdClear->click();
    for (const Step& s : steps) {
        // Recorded messages are emptied before each click, so the size check proves that the click
        // showed one message, not one per empty field.
        ui.clear();
        window->cmdUpdate->click();
        // ASSERT rather than EXPECT, so a click that shows no message stops the loop before back()
        // is read below.
        ASSERT_EQ(ui.messages().size(), 1u);
        EXPECT_EQ(ui.lastText(), s.message);
        EXPECT_EQ(ui.messages().back().title, s.title);
        EXPECT_TRUE(focusedIn(s.box)) << s.message.toStdString();
        // Filling the box just reported lets the next click pass this check; the last step puts
        // "abc" in the status box for the number check that follows.
        type(s.box, s.text);
    }
    // Lower-case letters pass the key filter and fail the number check.
    ui.clear();
    window->cmdUpdate->click();
    EXPECT_EQ(ui.lastText(), QStringLiteral("Enter numerical and not character"));
    EXPECT_EQ(ui.messages().back().title, QStringLiteral("Invalid Input"));
    // On the number failure the status text is left selected, so the clerk's next key replaces it.
    EXPECT_EQ(window->txtStatus->selectedText(), QStringLiteral("abc"));
    EXPECT_EQ(window->focusWidget(), window->txtStatus);

    // setText bypasses the key filter. "2" is a number but is neither 1 nor 0, and DELETE runs the
    // same checks as UPDATE, so it answers with the StatusRange text.
    window->txtStatus->setText(QStringLiteral("2"));
    ui.clear();
    window->cmdDelete->click();
    EXPECT_EQ(ui.lastText(), qtext(frmCOASetup::kText["StatusRange"]));
    EXPECT_EQ(window->txtStatus->selectedText(), QStringLiteral("2"));

    // The minus sign and the point never reach the box.
    window->txtStatus->clear();
    ui.clear();
    // Typing "-1." gives three keys: the minus sign and the point are each refused with a message,
    // and only the digit stays. That makes two messages and the text "1".
    type(window->txtStatus, QStringLiteral("-1."));
    EXPECT_EQ(window->txtStatus->text(), QStringLiteral("1"));
    EXPECT_EQ(ui.texts(), QStringList({QStringLiteral("Special Character not allowed"),
                                       QStringLiteral("Special Character not allowed")}));
    // Ctrl+A types nothing: it selects the box's text, without a word.
    ui.clear();
    QTest::keyClick(window->txtStatus, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(window->txtStatus->selectedText(), QStringLiteral("1"));

    // No failed check reached the table: Temp_COA is still empty.
    EXPECT_EQ(count(QStringLiteral("Temp_COA")), 0);
    EXPECT_TRUE(buttons(true, true, true)) << "a failed check changes no button";
    EXPECT_EQ(window->txtAcctName->text(), QStringLiteral("Travel"));
}

// Each case breaks one limit while the other fields stay valid: a code with a point, a code with
// letters, 2147483648 (one past the largest 32-bit int, so "too long"), a 24-character name over
// the 20 limit, the 13-character type "PROFITANDLOSS" over 10, and a 27-character category over
// 20.
TEST_F(frmCOASetupTest, WhatTheChartCannotHoldIsRefusedBeforeAnyRequest) {
    const QString code = QStringLiteral("Account Code: type a whole number");
    const struct {
        QString code, name, type, category;
        QString message;
    } cases[] = {
        {QStringLiteral("66.5"), QStringLiteral("Travel"), QStringLiteral("PL"), QStringLiteral("EXPENSES"),
         code},
        {QStringLiteral("abc"), QStringLiteral("Travel"), QStringLiteral("PL"), QStringLiteral("EXPENSES"),
         code},
        {QStringLiteral("2147483648"), QStringLiteral("Travel"), QStringLiteral("PL"),
         QStringLiteral("EXPENSES"),
         QStringLiteral("Account Code: the number is too long; type one of fewer digits")},
        {QStringLiteral("6600"), QStringLiteral("Travel and Entertainment"), QStringLiteral("PL"),
         QStringLiteral("EXPENSES"), QStringLiteral("Account Name must not be longer than 20 characters")},
        {QStringLiteral("6600"), QStringLiteral("Travel"), QStringLiteral("PROFITANDLOSS"),
         QStringLiteral("EXPENSES"), QStringLiteral("Account Type must not be longer than 10 characters")},
        {QStringLiteral("6600"), QStringLiteral("Travel"), QStringLiteral("PL"),
         QStringLiteral("OPERATING EXPENSES AND MORE"),
         QStringLiteral("Account Category must not be longer than 20 characters")},
    };
    for (const auto& c : cases) {
        // The sub-category and status are always valid here, so only the case's own field can
        // fail.
        fill(c.code, c.name, c.type, c.category, QStringLiteral("OPERATING EXPENSES"), QStringLiteral("1"));
        ui.clear();
        window->cmdSend->click();
        // Exactly one message, the case's own: the refusal happens before any request, so no
        // "Creation Failed" text follows it.
        EXPECT_EQ(ui.texts(), QStringList(c.message)) << c.code.toStdString() << " " << c.name.toStdString();
    }
    // A status pasted as a fraction is no status either.
    fill(QStringLiteral("6600"), QStringLiteral("Travel"), QStringLiteral("PL"), QStringLiteral("EXPENSES"),
         QStringLiteral("OPERATING EXPENSES"), QString());
    // "0.5" passes the number check but is neither 0 nor 1, so the range check refuses it; setText
    // puts it in the box the way a paste would.
    window->txtStatus->setText(QStringLiteral("0.5"));
    ui.clear();
    window->cmdSend->click();
    EXPECT_EQ(ui.texts(), QStringList(qtext(frmCOASetup::kText["StatusRange"])));
    EXPECT_EQ(count(QStringLiteral("Temp_COA")), 0);
    EXPECT_TRUE(window->cmdSend->isEnabled());
}

// The twenty-character limit counts characters, not QString::size(): size() is 24 here, which
// would break the limit, yet the twelve characters are taken.
TEST_F(frmCOASetupTest, AnAccountNameOfTwentyCharactersIsTakenWhateverTheyAre) {
    // Twelve emoji are twelve characters (twenty-four UTF-16 units).
    const QString name = QString::fromUtf8("\xF0\x9F\x92\xB0").repeated(12);
    fill(QStringLiteral("6600"), QStringLiteral("Gold"), QStringLiteral("PL"), QStringLiteral("EXPENSES"),
         QStringLiteral("OPERATING EXPENSES"), QStringLiteral("1"));
    window->txtAcctName->setText(name); // pasted: the key presses of an emoji cannot be typed here
    window->cmdSend->click();
    // A successful create is answered with the code it was created under.
    EXPECT_EQ(ui.texts(), QStringList(QStringLiteral("Account code created under : 6600")));
    // Picking by the emoji name finds the account, so the name was stored and read back unchanged.
    pick(name);
    EXPECT_EQ(window->txtAcctCode->text(), QStringLiteral("6600"));
    EXPECT_EQ(window->txtAcctName->text(), name);
    expectBooksSound();
}

TEST_F(frmCOASetupTest, PickingAnAccountFillsItsSixFieldsAndEnablesTheRequests) {
    // Both buttons are turned off first, so the check below proves that picking is what enables
    // them again.
    window->cmdSend->setEnabled(false);
    window->cmdDelete->setEnabled(false);
    pick(QStringLiteral("Rent"));
    EXPECT_EQ(window->txtAcctName->text(), QStringLiteral("Rent"));
    EXPECT_EQ(window->txtAcctCode->text(), QStringLiteral("6100"));
    EXPECT_EQ(window->cboAcctType->currentText(), QStringLiteral("PL"));
    EXPECT_EQ(window->cboAcctCategory->currentText(), QStringLiteral("EXPENSES"));
    EXPECT_EQ(window->cboSubCat->currentText(), QStringLiteral("OPERATING EXPENSES"));
    EXPECT_EQ(window->txtStatus->text(), QStringLiteral("1"));
    EXPECT_TRUE(buttons(true, true, true));
    // Filling the fields from a pick shows no message.
    EXPECT_TRUE(ui.messages().empty());
}

TEST_F(frmCOASetupTest, CreateAnswersWithTheCodeAndReloadsTheListAlphabetically) {
    fill(QStringLiteral("6600"), QStringLiteral("Bonuses"), QStringLiteral("PL"), QStringLiteral("EXPENSES"),
         QStringLiteral("OPERATING EXPENSES"), QStringLiteral("1"));
    window->cmdSend->click();
    EXPECT_EQ(ui.texts(), QStringList(QStringLiteral("Account code created under : 6600")));
    const QStringList names = entries(window->cboCompany);
    // 26 entries: the 25 loaded at start plus the one just created, so the list is read again
    // after a create.
    EXPECT_EQ(names.size(), 26);
    EXPECT_TRUE(names.contains(QStringLiteral("Bonuses")));
    // The reloaded list is in order when compared without regard to case.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    }));
    // After a create the boxes are emptied, and only CREATE is disabled, which blocks a second
    // send of the same account.
    EXPECT_TRUE(window->txtAcctCode->text().isEmpty());
    EXPECT_TRUE(window->cboAcctType->currentText().isEmpty());
    EXPECT_TRUE(buttons(false, true, true));
    window->cmdClear->click();
    // CLEAR does not re-enable CREATE; only the click into the code box below does.
    EXPECT_FALSE(window->cmdSend->isEnabled()) << "CLEAR ALL enables nothing";

    // A click into the code box starts the next account.
    QTest::mouseClick(window->txtAcctCode, Qt::LeftButton);
    EXPECT_TRUE(buttons(true, true, true));

    // The same code again: the failure text and why; what was typed stays.
    fill(QStringLiteral("6600"), QStringLiteral("Overtime"), QStringLiteral("PL"), QStringLiteral("EXPENSES"),
         QStringLiteral("OPERATING EXPENSES"), QStringLiteral("1"));
    ui.clear();
    window->cmdSend->click();
    // A refusal is shown as the fixed failure line, a newline, then the reason naming the code.
    EXPECT_EQ(ui.texts(), QStringList(QStringLiteral("Account code already Exist, Creation Failed\n"
                                                     "Account code 6600 is already in the chart.")));
    // The boxes keep what was typed, CREATE stays enabled and focus goes to the code box, so the
    // clerk can change the code and send again; COA_T still holds 26 rows.
    EXPECT_EQ(window->txtAcctName->text(), QStringLiteral("Overtime"));
    EXPECT_TRUE(window->cmdSend->isEnabled());
    EXPECT_EQ(window->focusWidget(), window->txtAcctCode);
    EXPECT_EQ(count(QStringLiteral("COA_T")), 26);
    expectBooksSound();
}

TEST_F(frmCOASetupTest, ARefusedCreateSaysWhichBoxIsWrongAndKeepsTheRest) {
    const QString failed = QStringLiteral("Account code already Exist, Creation Failed\n");
    fill(QStringLiteral("6600"), QStringLiteral("Overtime"), QStringLiteral("XX"), QStringLiteral("EXPENSES"),
         QStringLiteral("OPERATING EXPENSES"), QStringLiteral("1"));
    // UPDATE is disabled here so the button check below can show that a refused create changes no
    // button.
    window->cmdUpdate->setEnabled(false); // as after an update
    ui.clear();
    window->cmdSend->click();
    // A bad account type is reported alone, without the "already Exist" line that would wrongly
    // blame the code.
    EXPECT_EQ(ui.texts(), QStringList(QStringLiteral("The account type must be BS or PL.")))
        << "the reason alone: the failure text would say the code exists";
    // Focus goes to the box at fault, and all the typed fields stay.
    EXPECT_EQ(window->focusWidget(), window->cboAcctType);
    EXPECT_EQ(window->txtAcctCode->text(), QStringLiteral("6600"));
    EXPECT_EQ(window->cboSubCat->currentText(), QStringLiteral("OPERATING EXPENSES"));
    EXPECT_TRUE(buttons(true, false, true)) << "the buttons stay as they were";

    // A name already in the chart, under a new code.
    window->cboAcctType->setEditText(QStringLiteral("PL"));
    window->txtAcctName->setText(QStringLiteral("Rent"));
    ui.clear();
    window->cmdSend->click();
    EXPECT_EQ(ui.texts(),
              QStringList(failed + QStringLiteral("An account named \"Rent\" is already in the chart.")));
    EXPECT_EQ(window->focusWidget(), window->txtAcctName);

    // Corrected, the same boxes create the account.
    window->txtAcctName->setText(QStringLiteral("Overtime"));
    ui.clear();
    window->cmdSend->click();
    EXPECT_EQ(ui.texts(), QStringList(QStringLiteral("Account code created under : 6600")));
    EXPECT_TRUE(window->txtAcctCode->text().isEmpty());
}

TEST_F(frmCOASetupTest, UpdateSendsTheEditedFieldsOfTheAccountNamed) {
    // The update finds the account by its name, so the edited code in the box below is ignored.
    pick(QStringLiteral("Petty Cash"));
    window->txtAcctCode->setText(QStringLiteral("9999")); // not sent
    window->cboSubCat->setEditText(QStringLiteral("CASH"));
    window->txtStatus->setText(QStringLiteral("0"));
    window->cmdUpdate->click();
    EXPECT_EQ(ui.texts(), QStringList(QStringLiteral("Petty Cash have been updated")));
    // "1010CASH0" is the stored code, new sub-category and new status joined together: the code is
    // still 1010, not 9999, and the edited fields were written.
    EXPECT_EQ(scalar(QStringLiteral("SELECT GL_ID || Sub_Category_VC || Status_bt FROM COA_T "
                                    "WHERE GL_Name_VC = 'Petty Cash'")),
              QStringLiteral("1010CASH0"));
    // After an update UPDATE is disabled, and CREATE and DELETE stay enabled.
    EXPECT_TRUE(buttons(true, false, true));

    // The name finds the account: an edited name finds none.
    pick(QStringLiteral("Rent"));
    // The account is found by the name in the box, so a renamed account matches nothing and the
    // update is refused with that reason.
    window->txtAcctName->setText(QStringLiteral("Rental"));
    ui.clear();
    window->cmdUpdate->click();
    EXPECT_EQ(ui.texts(),
              QStringList(QStringLiteral("Account Update Failed\nThere is no account named \"Rental\"; "
                                         "choose the account from the list.")));
}

TEST_F(frmCOASetupTest, DeleteNeedsEveryFieldAndRefusesAnAccountWithPostings) {
    // DELETE runs the same field checks as UPDATE: an empty status, then a status of 2, are
    // refused before any request.
    pick(QStringLiteral("Freight"));
    window->txtStatus->clear();
    window->cmdDelete->click();
    EXPECT_EQ(ui.texts(), QStringList(QStringLiteral("Enter Status")));
    window->txtStatus->setText(QStringLiteral("2"));
    ui.clear();
    window->cmdDelete->click();
    EXPECT_EQ(ui.texts(), QStringList(qtext(frmCOASetup::kText["StatusRange"])));

    window->txtStatus->setText(QStringLiteral("1"));
    ui.clear();
    window->cmdDelete->click();
    // This message is shown when the delete goes through; Freight then leaves the filter list and
    // DELETE is disabled.
    EXPECT_EQ(ui.texts(),
              QStringList(QStringLiteral("Freight would be Deleted if there is no transaction history")));
    EXPECT_EQ(window->cboCompany->findText(QStringLiteral("Freight")), -1);
    EXPECT_TRUE(buttons(true, true, false));

    // Rent with a posting stays.
    const qint64 emp = addEmployee(QStringLiteral("Tan"), QStringLiteral("Mary"));
    Recordset lines = journalLines();
    addLine(lines, 6100, QStringLiteral("10"), QStringLiteral("rent"), QDate(2010, 6, 1));
    addLine(lines, 2000, QStringLiteral("-10"), QStringLiteral("rent"), QDate(2010, 6, 1));
    ASSERT_EQ(clsGLEntry().Send_Order(journalHeader(emp), lines), QStringLiteral("1"));
    pick(QStringLiteral("Rent"));
    ui.clear();
    window->cmdDelete->click();
    // The delete is refused with a reason, and Rent stays in the filter list.
    EXPECT_EQ(ui.texts(),
              QStringList(QStringLiteral("Account Delete Failed\n"
                                         "The account has postings or journal lines and cannot be "
                                         "deleted.")));
    EXPECT_GE(window->cboCompany->findText(QStringLiteral("Rent")), 0);
    expectBooksSound();
}

// Choosing a category enables CREATE, choosing a sub-category enables UPDATE, and choosing in the
// step-1 category list enables DELETE. Each button is disabled first so that the choice is shown
// to be what turns it on.
TEST_F(frmCOASetupTest, ACategoryChoiceRefreshesAndTheStripReadsItsCategoriesAgain) {
    window->cmdSend->setEnabled(false);
    choose(window->cboAcctCategory, QStringLiteral("INCOME"));
    EXPECT_TRUE(window->cmdSend->isEnabled());
    window->cmdUpdate->setEnabled(false);
    choose(window->cboSubCat, QStringLiteral("SALES"));
    EXPECT_TRUE(window->cmdUpdate->isEnabled());

    // The extra row in Category_T makes it visible that choosing in cboAcctCat reads its
    // categories again: 7 entries, and the choice stays EQUITY.
    sql(QStringLiteral("INSERT INTO Category_T (Category_VC) VALUES ('CONTRA')"));
    window->cmdDelete->setEnabled(false);
    choose(window->cboAcctCat, QStringLiteral("EQUITY"));
    EXPECT_TRUE(window->cmdDelete->isEnabled());
    EXPECT_EQ(window->cboAcctCat->count(), 7);
    EXPECT_EQ(window->cboAcctCat->currentText(), QStringLiteral("EQUITY"));
    EXPECT_EQ(window->cboAcctCategory->count(), 6) << "the account's list is filled at load only";
}
