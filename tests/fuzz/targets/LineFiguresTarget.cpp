#include "../FuzzTargets.h"
#include "Input.h"
#include "values/DataError.h"
#include "values/Money.h"
#include "values/Recordset.h"

namespace orv::fuzz {

namespace {

using orv::Wide;

Wide halfAway(Wide value, Wide by) {
    const Wide q = value / by;
    const Wide r = value % by;
    if (2 * (r < 0 ? -r : r) >= by)
        return q + (value < 0 ? -1 : 1);
    return q;
}

bool wholeCents(Currency c) {
    return c.raw() % 100 == 0;
}

} // namespace

// A document line's boxes as a window fills its line record: the quantity,
// the unit price, the VAT rate (a fraction) and the exchange rate, each text
// up to a NUL, converted to the field's type; then the line's figures at its
// own rate and at the exchange rate, as the line grid shows them.
void lineFigures(const std::uint8_t* data, std::size_t size) {
    Input in(data, size);
    const QString qty = in.text();
    const QString price = in.text();
    const QString vatRate = in.text();
    const QString rate = in.text();
    // The record as a window declares it; a box's text goes into its field
    // converted to the field's type, as the window assigns it.
    Recordset line;
    line.appendField(QStringLiteral("Qty"), DataType::Integer);
    line.appendField(QStringLiteral("Price"), DataType::Currency);
    line.appendField(QStringLiteral("VAT_rate"), DataType::Currency);
    line.appendField(QStringLiteral("Cur_Rate"), DataType::Currency);
    line.open();
    line.addNew();
    try {
        line.setValue(QStringLiteral("Qty"), Variant(qty));
        line.setValue(QStringLiteral("Price"), Variant(price));
        line.setValue(QStringLiteral("VAT_rate"), Variant(vatRate));
        line.setValue(QStringLiteral("Cur_Rate"), Variant(rate));
    } catch (const DataError&) {
        return; // the box's text is refused: an answer
    }
    const Variant q = line.value(QStringLiteral("Qty"));
    if (q.isBlank())
        return;
    const QString typed = qty.trimmed();
    for (qsizetype i = 0; i < typed.size(); ++i)
        require((typed[i].isDigit() && typed[i].unicode() < 128) ||
                    (i == 0 && (typed[i] == u'+' || typed[i] == u'-')),
                "a quantity read from a text that is not signs and digits");
    const std::int64_t n = q.toInt64();
    require(n >= INT32_MIN && n <= INT32_MAX, "a quantity beyond its 32-bit field");
    const Currency p = line.value(QStringLiteral("Price")).isBlank()
                           ? Currency()
                           : line.value(QStringLiteral("Price")).toCurrency();
    const Currency v = line.value(QStringLiteral("VAT_rate")).isBlank()
                           ? Currency()
                           : line.value(QStringLiteral("VAT_rate")).toCurrency();
    line::Amounts own;
    try {
        own = line::amounts(p, n, v);
    } catch (const DataError&) {
        return; // beyond the books' range: refused
    }
    require(wholeCents(own.nett) && wholeCents(own.vat), "a line's figure with a fraction of a cent");
    require(own.gross.raw() == own.nett.raw() + own.vat.raw(), "gross is not nett and VAT");
    require(own.nett.raw() == halfAway(static_cast<Wide>(p.raw()) * n, 100) * 100,
            "nett is not quantity x price");
    require(own.vat.raw() == halfAway(static_cast<Wide>(own.nett.raw()) * v.raw(), 1000000) * 100,
            "VAT is not nett x rate to the cent");
    if (line.value(QStringLiteral("Cur_Rate")).isBlank())
        return;
    try {
        const line::Amounts local = line::atRate(own, line.value(QStringLiteral("Cur_Rate")).toCurrency());
        require(wholeCents(local.nett) && wholeCents(local.vat), "a local figure with a fraction of a cent");
        require(local.gross.raw() == local.nett.raw() + local.vat.raw(), "local gross is not nett and VAT");
    } catch (const DataError&) {
    }
}

} // namespace orv::fuzz
