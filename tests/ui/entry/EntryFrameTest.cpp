// The frame's line mechanics on a small invoice declared here: a duplicate
// test over three fields, three totals from one line computation with the
// rule for figures too large to keep, the pick grid's feed and the hook told
// how a post went, and the refused line shown to the clerk.
#include "FakeEntryData.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/UiTest.h"
#include "ui/RecordFields.h"
#include "ui/entry/EntryWindow.h"
#include "ui/lines/QuantityLines.h"
#include "uicore/Controls.h"

#include <QAction>
#include <QComboBox>
#include <QTest>
#include <memory>

using namespace orv;
using namespace orv::test;

namespace {

// Delivered lines billed at their price and VAT rate: each pick row is an
// item of a delivery order under a purchase order.
class InvoiceWindow : public EntryWindow {
public:
    // Adds the VAT and nett boxes the invoice totals need; the subtotal box comes from
    // EntryWindow.
    InvoiceWindow()
        : txtVAT(makeControl<QLineEdit>(this, QStringLiteral("txtVAT"))),
          txtNett(makeControl<QLineEdit>(this, QStringLiteral("txtNett"))) {}

    QLineEdit* txtVAT;
    QLineEdit* txtNett;
    // The fake the read and lookup overrides below answer from, since createDataClass makes
    // nothing.
    FakeEntryData book;
    // The pick grid's rows, as item, delivery order, purchase order, price and VAT rate; every
    // pick read returns them as they stand at that moment.
    std::vector<std::vector<Variant>> delivered;
    // Counts reads of the pick feed: one at New, and one after each post whether it was accepted
    // or not.
    int pickReads = 0;
    std::vector<bool> posts; // what the after-post hook was told
    // sendOrder's reply. "7" is posted as "Invoice: 7", while "Error Entering Order" is a refusal,
    // which the hook is told of as false.
    QString answer = QStringLiteral("7");

protected:
    void createDataClass() override {}
    Recordset readTable(const QString& table) override { return book.Get_Table_Recordset(table); }
    QString lookupId(const QString& table, const QString& value) override {
        return book.Get_ID(table, value);
    }
    Recordset newHeader() override {
        return buildRecord({{QStringLiteral("EmployeeID"), DataType::BigInt}}, true);
    }
    Recordset newLines() override {
        return buildRecord({{QStringLiteral("Item"), DataType::Text, 10},
                            {QStringLiteral("DO"), DataType::Integer},
                            {QStringLiteral("PO"), DataType::Text, 10},
                            {QStringLiteral("Qty"), DataType::Integer},
                            {QStringLiteral("Price"), DataType::Currency},
                            {QStringLiteral("Rate"), DataType::Currency},
                            {QStringLiteral("Gross"), DataType::Currency},
                            {QStringLiteral("VAT"), DataType::Currency},
                            {QStringLiteral("Nett"), DataType::Currency}},
                           false);
    }
    QString sendOrder() override { return answer; }

    LineLook lineLook() const override { return {{}, {0, 1, 2, 5, 6, 7, 8}}; }
    // AtNew | AfterPost makes the feed run on New and after every post. It does not run at load,
    // as the fresh window with zero reads shows.
    PickFeed pickFeed() override {
        return {[this] {
                    ++pickReads;
                    return Recordset::detached({{QStringLiteral("item"), DataType::Text, 10},
                                                {QStringLiteral("do"), DataType::Integer},
                                                {QStringLiteral("po"), DataType::Text, 10},
                                                {QStringLiteral("price"), DataType::Currency},
                                                {QStringLiteral("rate"), DataType::Currency}},
                                               delivered);
                },
                AtNew | AfterPost};
    }

    // A dropped pick row is a duplicate when its columns 1, 0 and 2 equal a line's DO, Item and
    // PO. Pick rows 0, 1 and 2 differ in DO or PO, so only a repeated drop beeps and shows
    // ItemExists.
    std::optional<DuplicateTest> duplicateTest() const override {
        return DuplicateTest{
            {{QStringLiteral("DO"), 1}, {QStringLiteral("Item"), 0}, {QStringLiteral("PO"), 2}}};
    }
    // Copies pick columns 0–4 into the named line fields, and every new line starts with Qty 1.
    NewLine newLine() override {
        return {{{0, QStringLiteral("Item")},
                 {1, QStringLiteral("DO")},
                 {2, QStringLiteral("PO")},
                 {3, QStringLiteral("Price")},
                 {4, QStringLiteral("Rate")}},
                {{QStringLiteral("Qty"), Variant(std::int32_t{1})}}};
    }
    // Row 0 with Qty 3 traces as: nett 3 × 10 = 30, VAT 30 × 0.05 = 1.50, gross 31.50.
    line::Amounts computeLine(const RowView& line) override {
        return QuantityLines::priced(line, QStringLiteral("Price"), QStringLiteral("Qty"),
                                     QStringLiteral("Rate"));
    }
    // Each box takes one figure of the summed amounts. The name is the line column that figure is
    // written to, so the VAT cell shows "1.5".
    std::vector<TotalBox> totals() const override {
        return {{txtSubTotal, &line::Amounts::gross, QStringLiteral("Gross")},
                {txtVAT, &line::Amounts::vat, QStringLiteral("VAT")},
                {txtNett, &line::Amounts::nett, QStringLiteral("Nett")}};
    }
    // One per-line check: a Qty below 1 refuses the post with this text. The first line that fails
    // becomes the grid's current row.
    CheckList postChecks() override {
        return {eachLine(
            {Check::onLine([](const RowView& line) { return line.integer(QStringLiteral("Qty")) < 1; },
                           QStringLiteral("Specify Qty to bill to customer"))})};
    }
    QString postedMessage() const override { return QStringLiteral("Invoice: "); }
    QString employeeMessage() const override { return QStringLiteral("Specify an Employee"); }
    // Only reached once sendOrder has been called. Refusals by the window's own checks add
    // nothing, as the out-of-range case shows.
    void afterPost(bool posted) override { posts.push_back(posted); }
};

class EntryFrameTest : public UiTest {
protected:
    // Of the three delivered rows, two share A100 and PO-1 and differ only in DO, and the third
    // differs in PO. They are priced 10, 10 and 4 at 5%, 17.5% and no VAT.
    void SetUp() override {
        window = std::make_unique<InvoiceWindow>();
        // Keeps close from deleting what the unique_ptr owns, so closing tests can inspect the
        // window afterwards.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        window->delivered = {
            {Variant(QStringLiteral("A100")), Variant(std::int32_t{1}), Variant(QStringLiteral("PO-1")),
             Variant(Currency::fromUnits(10)), Variant(Currency::parse(QStringLiteral("0.05")))},
            {Variant(QStringLiteral("A100")), Variant(std::int32_t{2}), Variant(QStringLiteral("PO-1")),
             Variant(Currency::fromUnits(10)), Variant(Currency::parse(QStringLiteral("0.175")))},
            {Variant(QStringLiteral("A100")), Variant(std::int32_t{1}), Variant(QStringLiteral("PO-2")),
             Variant(Currency::fromUnits(4)), Variant(Currency())}};
        window->load();
        window->show();
        window->cboEmployee->setCurrentIndex(0);
        // New is what first reads the pick grid, so every test starts with pickReads at 1.
        window->cmdNew->click();
    }
    void edit(int row, const char* field, const QString& text) {
        editLineCell(*window, row, QString::fromLatin1(field), text);
    }
    QStringList totals() const {
        return {window->txtSubTotal->text(), window->txtVAT->text(), window->txtNett->text()};
    }
    QString post() {
        ui.clear();
        window->cmdSend->click();
        return ui.lastText();
    }

    std::unique_ptr<InvoiceWindow> window;
};

} // namespace

// Before any New, the boxes hold the design text "$0.00"; added-up totals are written "$ 0.00",
// with a space.
TEST_F(EntryFrameTest, EveryTotalBoxShowsItsDesignTextUntilTheLinesAreAddedUp) {
    InvoiceWindow fresh;
    fresh.setAttribute(Qt::WA_DeleteOnClose, false);
    fresh.load();
    EXPECT_EQ((QStringList{fresh.txtSubTotal->text(), fresh.txtVAT->text(), fresh.txtNett->text()}),
              QStringList(3, QStringLiteral("$0.00")));
    EXPECT_EQ(fresh.pickReads, 0) << "the invoice reads its pick grid at New, not at load";
    EXPECT_EQ(totals(), QStringList(3, QStringLiteral("$ 0.00"))) << "after New";
}

TEST_F(EntryFrameTest, ALineMatchingTheCopiedRowInAllThreeFieldsIsADuplicate) {
    for (int row : {0, 1, 2})
        dropPickRow(*window, row);
    EXPECT_EQ(window->lines().recordCount(), 3) << "another delivery order or purchase order is a new line";
    EXPECT_EQ(ui.beeps(), 0);
    dropPickRow(*window, 0);
    EXPECT_EQ(ui.beeps(), 1);
    EXPECT_EQ(ui.texts(), QStringList(qtext(EntryWindow::kSharedText["ItemExists"])));
    EXPECT_EQ(window->lines().recordCount(), 3);
}

TEST_F(EntryFrameTest, OneLineComputationGivesTheThreeTotalsAndFiguresTooLargeLeaveNone) {
    dropPickRow(*window, 0);
    edit(0, "Qty", QStringLiteral("3"));
    EXPECT_EQ(totals(), (QStringList{"$ 31.50", "$ 1.50", "$ 30.00"}));
    EXPECT_EQ(lineCell(*window, 0, QStringLiteral("VAT")), QStringLiteral("1.5"));
    dropPickRow(*window, 1);
    // Row 1 adds nett 10, VAT 1.75 and gross 11.75: 31.50 + 11.75 = 43.25, 1.50 + 1.75 = 3.25, and
    // 30 + 10 = 40.
    EXPECT_EQ(totals(), (QStringList{"$ 43.25", "$ 3.25", "$ 40.00"}));
    EXPECT_EQ(window->documentAmounts()->gross, Currency::parse(QStringLiteral("43.25")));

    // A line beyond the money range leaves no totals and cannot be posted.
    edit(1, "Qty", QStringLiteral("2000000000"));
    // 2,000,000,000 × 900,000,000,000 is 1.8 × 10^21, too large for one line, so all three boxes
    // go blank.
    edit(1, "Price", QStringLiteral("900000000000"));
    EXPECT_EQ(ui.lastText(), QStringLiteral("Amount out of range"));
    EXPECT_EQ(totals(), QStringList(3, QString()));
    window->dgrOrderDetails->setCurrentIndex(window->dgrOrderDetails->model()->index(0, 0));
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["AmountTooLarge"]));
    EXPECT_EQ(window->dgrOrderDetails->currentIndex().row(), 1) << "the refused line is shown";

    // Two lines that each fit but cannot be summed leave no totals either.
    edit(1, "Price", QStringLiteral("300000"));
    // Each line, 2,000,000,000 × 300,000 plus VAT, fits on its own, but their sum does not, so no
    // document amounts exist at all.
    edit(0, "Qty", QStringLiteral("2000000000"));
    edit(0, "Price", QStringLiteral("300000"));
    EXPECT_EQ(ui.lastText(), qtext(EntryWindow::kSharedText["TotalTooLarge"]));
    EXPECT_EQ(totals(), QStringList(3, QString()));
    EXPECT_FALSE(window->documentAmounts().has_value());
    EXPECT_EQ(post(), qtext(EntryWindow::kSharedText["TotalTooLarge"]));
    // Both refusals come before sendOrder, so the after-post hook was never told.
    EXPECT_TRUE(window->posts.empty());
}

TEST_F(EntryFrameTest, TheFirstRefusedLineBecomesTheGridsCurrentRow) {
    for (int row : {0, 1, 2})
        dropPickRow(*window, row);
    edit(1, "Qty", QStringLiteral("0"));
    // The current cell is on row 2; the post's refusal of row 1's Qty 0 moves both the grid and
    // the lines' position there.
    window->dgrOrderDetails->setCurrentIndex(window->dgrOrderDetails->model()->index(2, 3));
    EXPECT_EQ(post(), QStringLiteral("Specify Qty to bill to customer"));
    EXPECT_EQ(window->dgrOrderDetails->currentIndex().row(), 1);
    EXPECT_EQ(window->lines().position(), 1);
}

TEST_F(EntryFrameTest, ThePickGridIsReadAtNewAndAfterEveryPostWhichTheWindowIsToldOf) {
    EXPECT_EQ(window->pickReads, 1);
    dropPickRow(*window, 0);
    window->answer = QStringLiteral("Error Entering Order");
    post();
    window->answer = QStringLiteral("8");
    EXPECT_EQ(post(), QStringLiteral("Invoice: 8"));
    EXPECT_EQ(window->posts, (std::vector<bool>{false, true}));
    // One read from New and one after each of the two posts, the refused one included.
    EXPECT_EQ(window->pickReads, 3);
}

TEST_F(EntryFrameTest, DeleteRemovesTheCurrentLineAndTheRestAreAddedUpAgain) {
    for (int row : {0, 1, 2})
        dropPickRow(*window, row);
    // Gross 10.50 + 11.75 + 4 = 26.25, VAT 0.50 + 1.75 = 2.25, and nett 24.
    EXPECT_EQ(totals(), (QStringList{"$ 26.25", "$ 2.25", "$ 24.00"}));
    LineGrid* grid = window->dgrOrderDetails;
    grid->setCurrentIndex(grid->model()->index(1, 3));
    // Delete on a cell removes the line rather than starting an edit. Removing row 1 leaves 10.50
    // + 4 = 14.50.
    QTest::keyClick(grid, Qt::Key_Delete);
    EXPECT_FALSE(grid->isEditing());
    ASSERT_EQ(window->lines().recordCount(), 2);
    EXPECT_EQ(lineCell(*window, 1, QStringLiteral("PO")), QStringLiteral("PO-2"));
    EXPECT_EQ(totals(), (QStringList{"$ 14.50", "$ 0.50", "$ 14.00"}));
    // The grid's context menu has the same entry, and no other.
    ASSERT_EQ(grid->contextMenuPolicy(), Qt::ActionsContextMenu);
    ASSERT_EQ(grid->actions().size(), 1);
    grid->setCurrentIndex(grid->model()->index(0, 0));
    // The menu's only action deletes the current line, row 0, leaving the PO-2 line at 4.00 with
    // no VAT.
    grid->actions().front()->trigger();
    EXPECT_EQ(lineCell(*window, 0, QStringLiteral("PO")), QStringLiteral("PO-2"));
    EXPECT_EQ(totals(), (QStringList{"$ 4.00", "$ 0.00", "$ 4.00"}));
    EXPECT_EQ(post(), QStringLiteral("Invoice: 7")) << "the line left is posted";
    EXPECT_EQ(window->lines().recordCount(), 1);
}

TEST_F(EntryFrameTest, ClosingOrNewWithUnpostedLinesAsksAndNoKeepsThem) {
    dropPickRow(*window, 0);
    // With "No" answered, close returns false and New keeps the line; each asks its own question.
    ui.answerQuestions(false);
    EXPECT_FALSE(window->close());
    window->cmdNew->click();
    EXPECT_EQ(ui.questions(), (QStringList{qtext(EntryWindow::kSharedText["DropOnClose"]),
                                           qtext(EntryWindow::kSharedText["DropOnChoice"])}));
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isUnloaded());
    EXPECT_EQ(window->lines().recordCount(), 1);
    // Posted lines are in the books: nothing to ask.
    EXPECT_EQ(post(), QStringLiteral("Invoice: 7"));
    ui.clear();
    // A post leaves nothing unposted, so the following New asks nothing, and only the close asks
    // about the line dropped after it.
    EXPECT_FALSE(window->holdsUnpostedWork());
    window->cmdNew->click();
    dropPickRow(*window, 1);
    ui.answerQuestions(true);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(ui.questions().size(), 1) << "only the close asked";
    EXPECT_TRUE(window->isUnloaded());
}

TEST_F(EntryFrameTest, ExitAsksOnceWhenAnyWindowHoldsUnpostedLinesThenEndsTheProgram) {
    // With no window holding unposted lines, the program ends without asking.
    Window::endProgramAsking();
    EXPECT_TRUE(ui.questions().isEmpty()) << "nothing unposted";
    EXPECT_EQ(ui.endings(), 1);
    InvoiceWindow other;
    other.setAttribute(Qt::WA_DeleteOnClose, false);
    other.delivered = window->delivered;
    other.load();
    other.cmdNew->click();
    dropPickRow(other, 0);
    dropPickRow(*window, 1);
    ui.clear();
    ui.answerQuestions(false);
    // Two windows hold lines but only one question is asked; answering no ends nothing and keeps
    // both lines.
    Window::endProgramAsking();
    EXPECT_EQ(ui.questions(), QStringList{Window::kEndDiscarding});
    EXPECT_EQ(ui.endings(), 0);
    EXPECT_EQ(other.lines().recordCount() + window->lines().recordCount(), 2);
    ui.answerQuestions(true);
    Window::endProgramAsking();
    EXPECT_EQ(ui.questions().size(), 2);
    EXPECT_EQ(ui.endings(), 1);
}
