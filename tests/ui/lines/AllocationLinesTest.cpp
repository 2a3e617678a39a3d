// The lines of a settlement against open invoices: the allocation rule with
// its reset, the balance column, one line per invoice and the checks of a
// line at a post, in a window that declares them.
#include "ui/lines/AllocationLines.h"
#include "KindWindow.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/UiTest.h"

using namespace orv;
using namespace orv::test;

namespace {

// Each test calls start once before any gesture. The window is a member, so it lives for the whole
// test, and KindWindow::start turns off its delete-on-close.
class AllocationLinesTest : public UiTest {
protected:
    // A window over two open invoices (payable, allocated before): 11 of
    // 500/200 and 12 of 100/30; with an account, the lines carry one.
    void start(bool withAccount) {
        // The refusal texts are short keys, so a post test can tell which check refused from
        // ui.lastText alone.
        AllocationLines kind;
        kind.noDescription = QStringLiteral("describe");
        kind.noAmount = QStringLiteral("amount");
        window.lineFields = {{QStringLiteral("inv_no"), DataType::Integer},
                             {QStringLiteral("Description"), DataType::Text, 20},
                             {QStringLiteral("Payable"), DataType::Currency},
                             {QStringLiteral("Allocated"), DataType::Currency},
                             {QStringLiteral("allocate"), DataType::Currency},
                             {QStringLiteral("Balance"), DataType::Currency},
                             {QStringLiteral("Cur_Rate"), DataType::Currency}};
        // GL_ID goes in at index 6, after Balance, so Cur_Rate stays the last line field with or
        // without an account.
        if (withAccount) {
            kind.account = QStringLiteral("GL_ID");
            kind.noAccount = QStringLiteral("account");
            window.lineFields.insert(window.lineFields.begin() + 6,
                                     {QStringLiteral("GL_ID"), DataType::Integer});
        }
        // Five values, one for each pick column. The pick's Balance cell repeats the payable
        // figure, while the line works out its own balance.
        const auto item = [](int invoice, const char* payable, const char* allocated) {
            return std::vector<Variant>{Variant(std::int32_t(invoice)), Variant(Currency::parse(payable)),
                                        Variant(Currency::parse(allocated)),
                                        Variant(Currency::parse(payable)), Variant(Currency::parse("1.25"))};
        };
        window.pick = Recordset::detached({{QStringLiteral("Inv No"), DataType::Integer},
                                           {QStringLiteral("Payable"), DataType::Currency},
                                           {QStringLiteral("Allocated"), DataType::Currency},
                                           {QStringLiteral("Balance"), DataType::Currency},
                                           {QStringLiteral("Cur Rate"), DataType::Currency}},
                                          {item(11, "500", "200"), item(12, "100", "30")});
        // The kind is declared before start, so the load already knows the line kind.
        window.useLines(kind);
        // A post checks only what AllocationLines declares, so each refusal in the second test is
        // one of the three keys set above.
        window.checks = [this] { return CheckList{window.kindChecks()}; };
        window.start();
    }
    // Looks a key up in the kind's own text table, so the loop compares against the exact message
    // the window shows.
    static QString text(const char* key) { return AllocationLines::kText.textOf(QString::fromLatin1(key)); }

    KindWindow window;
};

} // namespace

TEST_F(AllocationLinesTest, AnAmountBeyondTheUnallocatedBalanceNegativeOrOfAFractionOfACentGoesBackToZero) {
    start(false);
    // Invoice 11: 500 payable, 200 allocated before.
    dropPickRow(window, 0);
    EXPECT_EQ(lineCell(window, 0, QStringLiteral("Cur_Rate")), QStringLiteral("1.25"));
    // The line's balance is 500 - 200 = 300, not the 500 the pick's Balance cell holds.
    EXPECT_EQ(lineCell(window, 0, QStringLiteral("Balance")), QStringLiteral("300"));
    editLineCell(window, 0, QStringLiteral("allocate"), QStringLiteral("300"));
    EXPECT_TRUE(ui.texts().isEmpty()) << "the whole balance passes, exactly";
    // 300 - 300 leaves a balance of 0.
    EXPECT_EQ(lineCell(window, 0, QStringLiteral("Balance")), QStringLiteral("0"));
    EXPECT_EQ(window.txtSubTotal->text(), QStringLiteral("$ 300.00"));

    // Against a balance of 300: 350 and 300.01 exceed it, -5 is negative and 10.005 has a fraction
    // of a cent.
    for (const auto& [typed, key] :
         {std::pair{"350", "Exceeds"}, {"300.01", "Exceeds"}, {"-5", "Negative"}, {"10.005", "Cents"}}) {
        // Clearing first lets each case expect exactly one message.
        ui.clear();
        editLineCell(window, 0, QStringLiteral("allocate"), QString::fromLatin1(typed));
        EXPECT_EQ(ui.texts(), QStringList{text(key)}) << typed;
        EXPECT_EQ(lineCell(window, 0, QStringLiteral("allocate")), QStringLiteral("0")) << typed;
        // The reset is what the line and the total count.
        EXPECT_EQ(lineCell(window, 0, QStringLiteral("Balance")), QStringLiteral("300")) << typed;
        EXPECT_EQ(window.txtSubTotal->text(), QStringLiteral("$ 0.00")) << typed;
    }

    // Invoice 12 adds a second line with a balance of 100 - 30 = 70.
    dropPickRow(window, 1);
    // 70 on invoice 11 and 25.50 on invoice 12 are both within their balances, so the total is
    // 95.50.
    editLineCell(window, 0, QStringLiteral("allocate"), QStringLiteral("70"));
    editLineCell(window, 1, QStringLiteral("allocate"), QStringLiteral("25.50"));
    EXPECT_EQ(window.txtSubTotal->text(), QStringLiteral("$ 95.50"));
    EXPECT_EQ(window.documentAmounts()->gross, Currency::parse("95.5"));
}

TEST_F(AllocationLinesTest, AnInvoiceIsOnOneLineOnlyAndAPostChecksEachLineInOrder) {
    start(true);
    dropPickRow(window, 1);
    ui.clear();
    // The same pick row again is a duplicate of invoice 12.
    dropPickRow(window, 1);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Invoice already exists!")});
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(window.lines().recordCount(), 1);

    dropPickRow(window, 0);
    editLineCell(window, 0, QStringLiteral("GL_ID"), QStringLiteral("410"));
    editLineCell(window, 0, QStringLiteral("Description"), QStringLiteral("settled"));
    editLineCell(window, 0, QStringLiteral("allocate"), QStringLiteral("70"));
    // The second line has nothing yet: its account is asked for first.
    const auto refusal = [this] {
        ui.clear();
        window.cmdSend->click();
        return ui.lastText();
    };
    EXPECT_EQ(refusal(), QStringLiteral("account"));
    EXPECT_EQ(window.dgrOrderDetails->currentIndex().row(), 1) << "the failing line is shown";
    editLineCell(window, 1, QStringLiteral("GL_ID"), QStringLiteral("420"));
    EXPECT_EQ(refusal(), QStringLiteral("describe"));
    editLineCell(window, 1, QStringLiteral("Description"), QStringLiteral("settled"));
    EXPECT_EQ(refusal(), QStringLiteral("amount"));
    editLineCell(window, 1, QStringLiteral("allocate"), QStringLiteral("1"));
    // KindWindow's posted text is followed by the number its sendOrder returns.
    EXPECT_EQ(refusal(), QStringLiteral("Posted: 1"));
}
