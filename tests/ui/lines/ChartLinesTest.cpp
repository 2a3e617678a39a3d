// The lines of accounts picked from the chart: the chart offered in the pick
// grid with its equal codes as one cell, the account a drop copies, the
// signed figure of quantity times price, and the checks of a line.
#include "ui/lines/ChartLines.h"
#include "KindWindow.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/UiTest.h"

#include <QLineEdit>

using namespace orv;
using namespace orv::test;

namespace {

// SetUp declares the kind and loads the window, so every test starts with the chart in the pick
// grid and a new document open.
class ChartLinesTest : public UiTest {
protected:
    // A party journal's lines: the account with its type, a description, a
    // quantity and a price; the chart holds one account under two categories.
    void SetUp() override {
        window.lineFields = {{QStringLiteral("GL_ID"), DataType::Integer},
                             {QStringLiteral("GL_Name_VC"), DataType::Text, 20},
                             {QStringLiteral("Acct_Type"), DataType::Text, 10},
                             {QStringLiteral("Description"), DataType::Text, 30},
                             {QStringLiteral("Qty_to_Bill"), DataType::Integer},
                             {QStringLiteral("Unit_Price"), DataType::Currency}};
        // The values follow the chart's columns: code, name, type and category.
        const auto account = [](int code, const char* name, const char* type, const char* category) {
            return std::vector<Variant>{Variant(std::int32_t(code)), Variant(QString::fromLatin1(name)),
                                        Variant(QString::fromLatin1(type)),
                                        Variant(QString::fromLatin1(category))};
        };
        // Code 4000 appears twice with the same name and type but different categories. The first
        // test expects the grid to merge only its code cell.
        window.chart = Recordset::detached({{QStringLiteral("GL_ID"), DataType::Integer},
                                            {QStringLiteral("GL_Name_VC"), DataType::Text, 20},
                                            {QStringLiteral("Acct_Type"), DataType::Text, 10},
                                            {QStringLiteral("Category"), DataType::Text, 20}},
                                           {account(4000, "Sales", "PL", "Income"),
                                            account(4000, "Sales", "PL", "Trading"),
                                            account(1200, "Debtors", "BS", "Assets")});
        // The field names tell the kind which line fields hold the type, the quantity and the
        // price.
        kind.type = QStringLiteral("Acct_Type");
        kind.quantity = QStringLiteral("Qty_to_Bill");
        kind.price = QStringLiteral("Unit_Price");
        window.useLines(kind);
        // The chart is offered at load only, so start, which loads and then clicks New, reads it
        // once.
        window.offerChart(KindWindow::kAtLoad);
        window.start();
    }

    KindWindow window;
    ChartLines kind;
};

} // namespace

TEST_F(ChartLinesTest, TheChartIsOfferedWithEqualCodesAsOneCellAndADropCopiesTheAccount) {
    EXPECT_EQ(window.chartReads, 1);
    EXPECT_EQ(window.hfgProducts->rows(), 3);
    EXPECT_EQ(window.hfgProducts->rowSpan(0, ChartLines::Code), 2) << "one account under two categories";
    // The two Sales rows share a name, but only the code column is merged.
    EXPECT_EQ(window.hfgProducts->rowSpan(0, ChartLines::Name), 1);

    // Row 2 is Debtors, 1200. Dropping it twice gives two lines for one account.
    dropPickRow(window, 2);
    dropPickRow(window, 2);
    EXPECT_EQ(window.lines().recordCount(), 2) << "an account may stand on any number of lines";
    const QStringList line{lineCell(window, 0, "GL_ID"),       lineCell(window, 0, "GL_Name_VC"),
                           lineCell(window, 0, "Acct_Type"),   lineCell(window, 0, "Description"),
                           lineCell(window, 0, "Qty_to_Bill"), lineCell(window, 0, "Unit_Price")};
    // The drop copies code, name and type. It leaves the description blank and sets quantity and
    // price to 1.
    EXPECT_EQ(line, (QStringList{"1200", "Debtors", "BS", "", "1", "1"}));
}

TEST_F(ChartLinesTest, ALineIsItsQuantityTimesItsSignedPrice) {
    dropPickRow(window, 0);
    dropPickRow(window, 2);
    editLineCell(window, 0, QStringLiteral("Qty_to_Bill"), QStringLiteral("3"));
    editLineCell(window, 0, QStringLiteral("Unit_Price"), QStringLiteral("10.5"));
    editLineCell(window, 1, QStringLiteral("Unit_Price"), QStringLiteral("-40"));
    // 3 x 10.50 = 31.50 and 1 x -40.00 = -40.00, which sum to -8.50.
    EXPECT_EQ(window.txtSubTotal->text(), QStringLiteral("-$ 8.50"));
    editLineCell(window, 1, QStringLiteral("Qty_to_Bill"), QString());
    EXPECT_EQ(window.txtSubTotal->text(), QStringLiteral("$ 31.50")) << "a blank quantity counts as nothing";

    ChartLines journal;
    journal.price = QStringLiteral("Unit_Price");
    // useLines is declared again on the running window with no quantity field, and the document
    // amounts follow the new kind.
    window.useLines(journal);
    EXPECT_EQ(window.documentAmounts()->gross, Currency::parse("-29.5"))
        << "without a quantity, the price alone: 10.50 and -40.00";
}

TEST_F(ChartLinesTest, EachCheckRefusesTheFirstLineThatFailsIt) {
    dropPickRow(window, 0);
    dropPickRow(window, 2);
    editLineCell(window, 0, QStringLiteral("Description"), QStringLiteral(" "));
    // Returns -1 when every line passes, or else the position of the line that was refused.
    const auto refusal = [this](Check check) {
        ui.clear();
        return window.eachLine({std::move(check)}).run() ? -1 : window.lines().position();
    };
    EXPECT_EQ(refusal(kind.noDescription(QStringLiteral("describe"))), 1) << "a description of blanks passes";
    EXPECT_EQ(ui.lastText(), QStringLiteral("describe"));
    // Both lines carry an account from their drop.
    EXPECT_EQ(refusal(kind.noAccount(QStringLiteral("account"))), -1);

    editLineCell(window, 1, QStringLiteral("Qty_to_Bill"), QStringLiteral("0"));
    EXPECT_EQ(refusal(kind.noQuantity(QStringLiteral("quantity"))), 1);
    editLineCell(window, 0, QStringLiteral("Unit_Price"), QStringLiteral("0"));
    EXPECT_EQ(refusal(kind.noPrice(QStringLiteral("price"))), -1) << "a price of 0 is a price";
    EXPECT_EQ(refusal(kind.noPrice(QStringLiteral("price"), true)), 0);
    // Prices of 0 and 1 are not negative.
    EXPECT_EQ(refusal(kind.negativePrice(QStringLiteral("negative"))), -1);
    editLineCell(window, 1, QStringLiteral("Unit_Price"), QStringLiteral("-0.01"));
    EXPECT_EQ(refusal(kind.negativePrice(QStringLiteral("negative"))), 1);
    editLineCell(window, 1, QStringLiteral("Unit_Price"), QString());
    EXPECT_EQ(refusal(kind.noPrice(QStringLiteral("price"))), 1);
}
