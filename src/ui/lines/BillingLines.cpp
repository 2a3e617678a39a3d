/*
 * Warns on and checks billing lines, naming each quantity and price by its field. A blank cell
 * reads as quantity 0 through the local helpers, so a line with nothing delivered has nothing
 * unbilled.
 */
#include "BillingLines.h"

#include "uicore/UiServices.h"

namespace orv {

namespace {

// The text is trimmed, so a cell of spaces counts as blank.
bool isBlankCell(const Variant& v) {
    return v.isBlank() || v.toString().trimmed().isEmpty();
}

std::int64_t quantity(const RowView& line, const QString& field) {
    return isBlankCell(line.value(field)) ? 0 : line.integer(field);
}

} // namespace

void BillingLines::warn(const RowView& line) const {
    UiServices& ui = UiServices::current();
    const auto unbilled = [&] { return quantity(line, delivered) - quantity(line, billed); };
    // Unbilled is delivered less billed. Delivered 10, billed 6 and to bill 5 give 5 - 4 = 1 > 0,
    // so the quantity to bill goes back to 1.
    if (quantity(line, toBill) - unbilled() > 0) {
        ui.message(qtext(kText["ExceedsUnbilled"]));
        line.set(toBill, Variant(std::int32_t{1}));
    }
    if (quantity(line, toBill) < 0 || line.currency(price).raw() < 0) {
        ui.message(qtext(kText["Negative"]));
        line.set(toBill, Variant(std::int32_t{1}));
    }
    // This test runs after the resets and reads only delivered and billed: delivered 5 and billed
    // 5 warn whatever the quantity is.
    if (unbilled() == 0)
        ui.message(qtext(kText["FullyBilled"]));
}

std::vector<Check> BillingLines::lineChecks(Currency lowestPrice) const {
    // Each check captures this copy by value, so it keeps working after this BillingLines is gone.
    const BillingLines f = *this;
    return {
        Check::onLine([f](const RowView& line) { return line.text(f.delivered) == line.text(f.billed); },
                      qtext(kText["SomeFullyBilled"])),
        Check::onLine(
            [f, lowestPrice](const RowView& line) {
                // A price equal to lowestPrice passes; only a price strictly below it is refused.
                return isBlankCell(line.value(f.price)) || line.currency(f.price) < lowestPrice;
            },
            qtext(kText["SpecifyPrice"])),
        Check::onLine(
            [f](const RowView& line) {
                return isBlankCell(line.value(f.toBill)) || line.integer(f.toBill) < 1;
            },
            qtext(kText["SpecifyQty"])),
        Check::onLine([f](const RowView& line) { return isBlankCell(line.value(f.description)); },
                      qtext(kText["EnterDescription"])),
    };
}

} // namespace orv
