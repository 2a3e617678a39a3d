/*
 * Implements the quantity line kind. billing() fills in the field names, warnings and rules of an
 * invoice's lines. warn() runs the listed warnings over one line in order, amounts() prices the
 * line through priced() or pricedAtRate(), and lineChecks() turns each rule into a Check for a
 * post. Each figure is read through the line's named fields.
 */
#include "QuantityLines.h"

#include "uicore/UiServices.h"

namespace orv {

namespace {

bool isBlankCell(const Variant& v) {
    return v.isBlank() || v.toString().trimmed().isEmpty();
}

// Reads 0 for a field the document does not keep (an empty name) as well as for a blank cell, so
// open() stays offered minus taken even when one of them is absent.
std::int64_t quantityIn(const RowView& line, const QString& field) {
    return field.isEmpty() || isBlankCell(line.value(field)) ? 0 : line.integer(field);
}

} // namespace

QuantityLines QuantityLines::billing(QString deliveredField, QString billedField, QString toBillField,
                                     QString priceField, QString vatRateField, Currency lowest,
                                     QString currencyRateField) {
    // The values are given by position, in QuantityFields' member order: delivered is offered,
    // billed before is taken, and to bill is the quantity. The two lists set both the texts and
    // the order in which they are given.
    return QuantityLines({std::move(deliveredField),
                          std::move(billedField),
                          std::move(toBillField),
                          std::move(priceField),
                          QStringLiteral("Description"),
                          std::move(vatRateField),
                          std::move(currencyRateField),
                          {{Warning::BeyondOpen, qtext(kBillingText["ExceedsUnbilled"])},
                           {Warning::Negative, qtext(kBillingText["Negative"])},
                           {Warning::NothingOpen, qtext(kBillingText["FullyBilled"])}},
                          {{Rule::NothingOpen, qtext(kBillingText["SomeFullyBilled"])},
                           {Rule::NoPrice, qtext(kBillingText["SpecifyPrice"])},
                           {Rule::NoQuantity, qtext(kBillingText["SpecifyQty"])},
                           {Rule::NoDescription, qtext(kBillingText["EnterDescription"])}},
                          lowest});
}

void QuantityLines::warn(const RowView& line) const {
    UiServices& ui = UiServices::current();
    // This is a lambda, not a value, so each warning reads the line again and sees a quantity that
    // an earlier warning has already put back to 1.
    const auto open = [&] { return quantityIn(line, offered) - quantityIn(line, taken); };
    for (const auto& [warning, message] : warnings) {
        bool warned = false;
        switch (warning) {
        case Warning::BeyondOpen:
            // Offered 10 and taken 4 leave 6 open. A quantity of 7 gives 7 - 6 = 1 > 0, so the
            // message is shown and the quantity becomes 1.
            warned = quantityIn(line, quantity) - open() > 0;
            break;
        case Warning::Negative:
            // The quantity is put back to 1 even when only the price was negative.
            warned = quantityIn(line, quantity) < 0 || line.currency(price).raw() < 0;
            break;
        case Warning::NotPositive:
            warned = quantityIn(line, quantity) <= 0;
            break;
        // These two only show their message; continue skips the reset below.
        case Warning::NothingOpen:
            if (open() == 0)
                ui.message(message);
            continue;
        case Warning::NoDescription:
            if (isBlankCell(line.value(description)))
                ui.message(message);
            continue;
        }
        if (warned) {
            ui.message(message);
            line.set(quantity, Variant(std::int32_t{1}));
        }
    }
}

line::Amounts QuantityLines::priced(const RowView& line, const QString& price, const QString& quantity,
                                    const QString& rate) {
    // A blank quantity gives default Amounts instead of pricing at 0. Without a VAT rate field, a
    // default Currency is passed as the rate.
    if (isBlankCell(line.value(quantity)))
        return {};
    return line::amounts(line.currency(price), line.integer(quantity),
                         rate.isEmpty() ? Currency() : line.currency(rate));
}

line::Amounts QuantityLines::pricedAtRate(const RowView& line, const QString& price, const QString& quantity,
                                          const QString& vatRate, const QString& currencyRate) {
    return line::atRate(priced(line, price, quantity, vatRate), line.currency(currencyRate));
}

line::Amounts QuantityLines::amounts(const RowView& line) const {
    return currencyRate.isEmpty() ? priced(line, price, quantity, vatRate)
                                  : pricedAtRate(line, price, quantity, vatRate, currencyRate);
}

std::vector<Check> QuantityLines::lineChecks() const {
    // Only the fields are copied, and each lambda captures that copy by value, so a Check's test
    // does not read this object.
    const QuantityFields f = *this;
    std::vector<Check> checks;
    for (const auto& [rule, message] : rules) {
        std::function<bool(const RowView&)> fails;
        switch (rule) {
        case Rule::NothingOpen:
            // Compares the two cells as text, not as numbers.
            fails = [f](const RowView& line) { return line.text(f.offered) == line.text(f.taken); };
            break;
        case Rule::NoPrice:
            fails = [f](const RowView& line) {
                return isBlankCell(line.value(f.price)) || line.currency(f.price) < f.lowestPrice;
            };
            break;
        case Rule::NoQuantity:
            fails = [f](const RowView& line) {
                return isBlankCell(line.value(f.quantity)) || line.integer(f.quantity) < 1;
            };
            break;
        case Rule::NoDescription:
            fails = [f](const RowView& line) { return isBlankCell(line.value(f.description)); };
            break;
        }
        checks.push_back(Check::onLine(std::move(fails), message));
    }
    return checks;
}

} // namespace orv
