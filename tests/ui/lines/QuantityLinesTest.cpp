// The lines that take quantities from an earlier document's lines: the
// invoices' warnings and checks, a kind declared with other texts and another
// order, and a window priced at each line's own currency rate.
#include "ui/lines/QuantityLines.h"
#include "KindWindow.h"
#include "support/gui/EntryGestures.h"
#include "support/gui/UiTest.h"

#include <QLineEdit>

using namespace orv;
using namespace orv::test;

namespace {

using Warning = QuantityLines::Warning;
using Rule = QuantityLines::Rule;

// Each test builds one line at a time. Most tests check it with the invoices' quantity lines,
// declared once in the billing member.
class QuantityLinesTest : public UiTest {
protected:
    // One line: offered, taken before, taken now, unit price (blank when empty).
    RowView line(int offered, int taken, const QString& quantity, const QString& price) {
        // The fixed field order (Offered 0, Taken 1, Quantity 2, Price 3, Description 4) is what
        // the setValue indices below rely on.
        rows = buildRecord({{QStringLiteral("Offered"), DataType::Integer},
                            {QStringLiteral("Taken"), DataType::Integer},
                            {QStringLiteral("Quantity"), DataType::Integer},
                            {QStringLiteral("Price"), DataType::Currency},
                            {QStringLiteral("Description"), DataType::Text, 20}},
                           false);
        // A single row. RowView(rows, 0) below points at it.
        rows.addNew();
        rows.setValue(0, Variant(std::int32_t(offered)));
        rows.setValue(1, Variant(std::int32_t(taken)));
        // An empty text leaves the quantity blank, and the same goes for the price below.
        if (!quantity.isEmpty())
            rows.setValue(2, Variant(std::int32_t(quantity.toInt())));
        if (!price.isEmpty())
            rows.setValue(3, Variant(Currency::parse(price)));
        rows.setValue(4, Variant(QStringLiteral("bolts")));
        return RowView(rows, 0);
    }
    // The message of the first check of the kind that fails, or the empty text.
    QString refusal(const QuantityLines& kind) {
        ui.clear();
        return Check::eachLine(rows, kind.lineChecks()).run() ? QString() : ui.lastText();
    }
    static QString billingText(const char* key) {
        return QuantityLines::kBillingText.textOf(QString::fromLatin1(key));
    }

    // The billing kind's lowest price is one whole unit. Tests that want another copy this member
    // or change its lowestPrice.
    QuantityLines billing =
        QuantityLines::billing(QStringLiteral("Offered"), QStringLiteral("Taken"), QStringLiteral("Quantity"),
                               QStringLiteral("Price"), {}, Currency::fromUnits(1));
    Recordset rows;
};

} // namespace

TEST_F(QuantityLinesTest, AnInvoicePutsBackAQuantityBeyondWhatIsUnbilledOrNegative) {
    // 8 offered and 4 taken leave 4 open, so 5 is put back to 1.
    const RowView over = line(8, 4, QStringLiteral("5"), QStringLiteral("10"));
    billing.warn(over);
    EXPECT_EQ(ui.texts(), QStringList{billingText("ExceedsUnbilled")});
    EXPECT_EQ(over.integer(QStringLiteral("Quantity")), 1);
    ui.clear();
    // Exactly the 4 open, or a blank quantity, raises nothing.
    billing.warn(line(8, 4, QStringLiteral("4"), QStringLiteral("10")));
    billing.warn(line(8, 4, QString(), QStringLiteral("10")));
    EXPECT_EQ(ui.texts(), QStringList()) << "what is unbilled, or nothing, passes";

    const RowView negative = line(8, 4, QStringLiteral("-2"), QStringLiteral("10"));
    billing.warn(negative);
    EXPECT_EQ(ui.texts(), QStringList{billingText("Negative")});
    EXPECT_EQ(negative.integer(QStringLiteral("Quantity")), 1);
    ui.clear();
    // Each warning reads the line afresh: a line with nothing left raises all three.
    billing.warn(line(3, 3, QStringLiteral("1"), QStringLiteral("-1")));
    // The messages come in the kind's warning order: exceeds, negative, fully billed.
    EXPECT_EQ(ui.texts(), (QStringList{billingText("ExceedsUnbilled"), billingText("Negative"),
                                       billingText("FullyBilled")}));
}

TEST_F(QuantityLinesTest, AnInvoiceRefusesALineInOrderOfItsChecksAndBelowItsLowestPrice) {
    // The returned view is not needed, because refusal reads rows directly.
    line(3, 3, QStringLiteral("1"), QStringLiteral("10"));
    // Fully billed is checked first, so it refuses a line whose price passes.
    EXPECT_EQ(refusal(billing), billingText("SomeFullyBilled"));
    line(3, 0, QStringLiteral("1"), QStringLiteral("0.99"));
    EXPECT_EQ(refusal(billing), billingText("SpecifyPrice"));
    // The same 0.99 line passes once the lowest price drops to one raw step.
    billing.lowestPrice = Currency::fromRaw(1);
    EXPECT_EQ(refusal(billing), QString()) << "the lowest price is the invoice's own";
    // A blank price is still refused at the lower floor.
    line(3, 0, QStringLiteral("1"), QString());
    EXPECT_EQ(refusal(billing), billingText("SpecifyPrice"));
    // A quantity of 0 and a blank quantity are refused alike.
    line(3, 0, QStringLiteral("0"), QStringLiteral("10"));
    EXPECT_EQ(refusal(billing), billingText("SpecifyQty"));
    line(3, 0, QString(), QStringLiteral("10"));
    EXPECT_EQ(refusal(billing), billingText("SpecifyQty"));
}

TEST_F(QuantityLinesTest, AnotherDocumentGivesItsOwnTextsAndOrder) {
    // credit is a copy, so the warnings and rules set on it leave billing unchanged.
    QuantityLines credit = billing;
    credit.warnings = {{Warning::BeyondOpen, QStringLiteral("exceeds")},
                       {Warning::NotPositive, QStringLiteral("not positive")}};
    // Only these two rules are checked at a post, in this order.
    credit.rules = {{Rule::NoDescription, QStringLiteral("describe")},
                    {Rule::NoQuantity, QStringLiteral("quantity")}};
    // Nothing is open (3 of 3 taken), the quantity is 0 and the price is -1.
    const RowView zero = line(3, 3, QStringLiteral("0"), QStringLiteral("-1"));
    credit.warn(zero);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("not positive")})
        << "nothing open and a negative price are not this document's warnings";
    // A quantity of 0 is not positive, so it is put back to 1.
    EXPECT_EQ(zero.integer(QStringLiteral("Quantity")), 1);

    // A quantity of 0 on a line with no description fails both declared rules.
    const RowView undescribed = line(3, 1, QStringLiteral("0"), QStringLiteral("10"));
    undescribed.set(QStringLiteral("Description"), Variant::null());
    // The first rule in the list refuses.
    EXPECT_EQ(refusal(credit), QStringLiteral("describe"));
    // Swapping the rules changes which one refuses the same line.
    std::swap(credit.rules[0], credit.rules[1]);
    EXPECT_EQ(refusal(credit), QStringLiteral("quantity"));
    // 3 of 3 taken at a price of 0 fails neither declared rule.
    line(3, 3, QStringLiteral("1"), QStringLiteral("0"));
    EXPECT_EQ(refusal(credit), QString()) << "no check of what is open or of the price was declared";
}

TEST_F(QuantityLinesTest, ALineBoundOnlyByWhatIsOfferedCountsNothingTakenAndNamesAMissingDescription) {
    // No taken field is declared, so what is open is all that is offered.
    QuantityLines stock;
    stock.offered = QStringLiteral("Offered");
    stock.quantity = QStringLiteral("Quantity");
    stock.price = QStringLiteral("Price");
    stock.warnings = {{Warning::BeyondOpen, QStringLiteral("over")},
                      {Warning::NoDescription, QStringLiteral("describe")}};
    // 4 is beyond the 3 offered, and the 3 taken are not counted.
    const RowView over = line(3, 3, QStringLiteral("4"), QStringLiteral("10"));
    over.set(QStringLiteral("Description"), Variant::null());
    stock.warn(over);
    // Both warnings fire, in the order they were declared.
    EXPECT_EQ(ui.texts(), (QStringList{QStringLiteral("over"), QStringLiteral("describe")}));
    EXPECT_EQ(over.integer(QStringLiteral("Quantity")), 1);
    ui.clear();
    // 3 of 3 offered passes even with Taken at 3.
    stock.warn(line(3, 3, QStringLiteral("3"), QStringLiteral("10")));
    EXPECT_EQ(ui.texts(), QStringList()) << "all that is offered may be taken";
}

TEST_F(QuantityLinesTest, AWindowPricesEachLineAtItsOwnRateWarnsAndChecksAsDeclared) {
    // The window is local and outlives the checks lambda, which holds it by reference.
    KindWindow window;
    window.lineFields = {
        {QStringLiteral("Offered"), DataType::Integer},     {QStringLiteral("Taken"), DataType::Integer},
        {QStringLiteral("Quantity"), DataType::Integer},    {QStringLiteral("Price"), DataType::Currency},
        {QStringLiteral("VatRate"), DataType::Currency},    {QStringLiteral("CurRate"), DataType::Currency},
        {QStringLiteral("Description"), DataType::Text, 20}};
    // One pick row: 5 offered, 2 taken, price 10, VAT rate 0.05 and currency rate 1.5.
    window.pick = Recordset::detached(
        {{QStringLiteral("offered"), DataType::Integer},
         {QStringLiteral("taken"), DataType::Integer},
         {QStringLiteral("price"), DataType::Currency},
         {QStringLiteral("vat"), DataType::Currency},
         {QStringLiteral("rate"), DataType::Currency}},
        {{Variant(std::int32_t{5}), Variant(std::int32_t{2}), Variant(Currency::fromUnits(10)),
          Variant(Currency::parse("0.05")), Variant(Currency::parse("1.5"))}});
    // A drop copies pick columns 0 to 4 into the named line fields and sets Quantity to 1. The
    // Description field is not copied.
    window.dropped = {{{0, QStringLiteral("Offered")},
                       {1, QStringLiteral("Taken")},
                       {2, QStringLiteral("Price")},
                       {3, QStringLiteral("VatRate")},
                       {4, QStringLiteral("CurRate")}},
                      {{QStringLiteral("Quantity"), Variant(std::int32_t{1})}}};
    // The copy keeps billing's warnings, checks and lowest price and adds the VAT and currency
    // rate fields.
    QuantityLines kind = billing;
    kind.vatRate = QStringLiteral("VatRate");
    kind.currencyRate = QStringLiteral("CurRate");
    window.useLines(kind);
    window.checks = [&window] { return CheckList{window.kindChecks()}; };
    window.start();

    dropPickRow(window, 0);
    // 3 is exactly the 5 - 2 open, so no warning is raised.
    editLineCell(window, 0, QStringLiteral("Quantity"), QStringLiteral("3"));
    // 3 x 10.00 is 30.00 and 1.50 VAT, each at the rate 1.5.
    EXPECT_EQ(window.txtSubTotal->text(), QStringLiteral("$ 47.25"));
    // 1.50 VAT at the rate 1.5 is 2.25, and 45.00 + 2.25 gives the 47.25 total.
    EXPECT_EQ(window.documentAmounts()->vat, Currency::parse("2.25"));
    EXPECT_TRUE(ui.texts().isEmpty());

    // 4 is beyond the 3 open, so the quantity goes back to 1.
    editLineCell(window, 0, QStringLiteral("Quantity"), QStringLiteral("4"));
    EXPECT_EQ(ui.texts(), QStringList{billingText("ExceedsUnbilled")});
    EXPECT_EQ(lineCell(window, 0, QStringLiteral("Quantity")), QStringLiteral("1"));
    // 1 x 10.00 + 0.50 VAT = 10.50, and at the rate 1.5 that is 15.75.
    EXPECT_EQ(window.txtSubTotal->text(), QStringLiteral("$ 15.75")) << "the quantity put back is counted";

    ui.clear();
    // The post runs the billing kind's line checks through the window's checks.
    window.cmdSend->click();
    EXPECT_EQ(ui.lastText(), billingText("EnterDescription")) << "the dropped line has no description";
}
