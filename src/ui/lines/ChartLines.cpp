/*
 * Fills, figures and checks journal lines on chart accounts. The optional type and quantity
 * fields, when empty, drop out of what a drop copies and seeds. A line whose kind has no quantity
 * field is figured by its price alone. Each check captures its field names by value.
 */
#include "ChartLines.h"

namespace orv {

namespace {

// Empty means blank or zero-length text, untrimmed.
bool isEmptyCell(const Variant& v) {
    return v.isBlank() || v.toString().isEmpty();
}

} // namespace

std::vector<std::pair<int, QString>> ChartLines::copies() const {
    std::vector<std::pair<int, QString>> copied{{Code, code}, {Name, name}};
    if (!type.isEmpty())
        copied.emplace_back(Type, type);
    return copied;
}

std::vector<std::pair<QString, Variant>> ChartLines::values() const {
    std::vector<std::pair<QString, Variant>> given{{description, Variant(QString())}};
    if (!quantity.isEmpty())
        given.emplace_back(quantity, Variant(std::int32_t{1}));
    given.emplace_back(price, Variant(Currency::fromUnits(1)));
    return given;
}

line::Amounts ChartLines::amounts(const RowView& line) const {
    Currency figure = line.currency(price);
    // Where the lines have a quantity field, an empty quantity cell makes the figure 0 whatever
    // the price. Otherwise line::extended multiplies the price by the quantity.
    if (!quantity.isEmpty())
        figure =
            isEmptyCell(line.value(quantity)) ? Currency() : line::extended(figure, line.integer(quantity));
    return {figure, Currency(), figure};
}

Check ChartLines::noAccount(const QString& message) const {
    return Check::onLine([field = code](const RowView& line) { return isEmptyCell(line.value(field)); },
                         message);
}

Check ChartLines::noDescription(const QString& message) const {
    return Check::onLine(
        [field = description](const RowView& line) { return isEmptyCell(line.value(field)); }, message);
}

Check ChartLines::noQuantity(const QString& message) const {
    return Check::onLine(
        [field = quantity](const RowView& line) {
            // A quantity of 0 or below is refused, as is an empty one.
            return isEmptyCell(line.value(field)) || line.integer(field) < 1;
        },
        message);
}

Check ChartLines::noPrice(const QString& message, bool orZero) const {
    return Check::onLine(
        [field = price, orZero](const RowView& line) {
            // With orZero, a price whose raw value is exactly 0 is refused as well.
            return isEmptyCell(line.value(field)) || (orZero && line.currency(field).raw() == 0);
        },
        message);
}

Check ChartLines::negativePrice(const QString& message) const {
    return Check::onLine([field = price](const RowView& line) { return line.currency(field).raw() < 0; },
                         message);
}

Check ChartLines::notWholeCents(const QString& message) const {
    return Check::onLine(
        [qtyField = quantity, priceField = price](const RowView& line) {
            // Without a quantity field, or with an empty quantity cell, the count is 1, so the
            // price alone must come to whole cents.
            const Wide count =
                qtyField.isEmpty() || isEmptyCell(line.value(qtyField)) ? 1 : line.integer(qtyField);
            // The product is taken in Wide. In raw units it must be a multiple of 100: raw 12345
            // times count 2 gives 24690, which leaves 90 and is refused.
            return Wide{line.currency(priceField).raw()} * count % 100 != 0;
        },
        message);
}

} // namespace orv
