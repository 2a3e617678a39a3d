#include "CreditLines.h"

namespace orv {

std::vector<std::pair<int, QString>> CreditLines::copies() const {
    std::vector<std::pair<int, QString>> out;
    for (int column = 0; column < Columns; ++column)
        out.emplace_back(column, picked[column]);
    return out;
}

std::vector<std::pair<QString, Variant>> CreditLines::values() const {
    return {{description, Variant(QString())}, {quantity, Variant(std::int32_t{1})}};
}

std::vector<std::pair<QString, int>> CreditLines::identity() const {
    return {{picked[Invoice], Invoice}, {picked[Item], Item}, {picked[Note], Note}};
}

QuantityLines CreditLines::quantities() const {
    // Priced in the invoice's currency, as the printed note and the invoice show them; the
    // books take the line's rate.
    QuantityLines lines{picked[Billed], picked[Credited], quantity,
                        picked[Price],  description,      picked[VatRate]};
    lines.warnings = {{QuantityLines::Warning::BeyondOpen, qtext(kText["ExceedsLimit"])},
                      {QuantityLines::Warning::NotPositive, qtext(kText["NotPositive"])}};
    const std::pair<QuantityLines::Rule, QString> noDescriptionRule{QuantityLines::Rule::NoDescription,
                                                                    noDescription};
    const std::pair<QuantityLines::Rule, QString> noQuantityRule{QuantityLines::Rule::NoQuantity,
                                                                 qtext(kText["SpecifyQty"])};
    lines.rules = descriptionFirst ? std::vector{noDescriptionRule, noQuantityRule}
                                   : std::vector{noQuantityRule, noDescriptionRule};
    return lines;
}

} // namespace orv
