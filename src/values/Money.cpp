/*
 * Implements the money rules declared in Money.h: rates are checked and scaled from doubles, the
 * two ledger limits are formatted, and a document line's figures are computed on wide integers.
 * Each line function turns a double rate into eight decimals through rateOf, multiplies in the
 * wide type, and narrows back through checked. A rate that is not a number, or a result outside 64
 * bits, therefore throws DataError instead of wrapping. Rates of four decimals held in a Currency
 * are scaled by 10000 to eight decimals before use.
 */
#include "Money.h"

#include "DataError.h"
#include "Format.h"

#include <cmath>
#include <limits>

namespace orv {

namespace money {

bool rateFromDouble(double value, Wide* rate) {
    // The bound keeps the scaled rate inside 64 bits: 9.0e10 x 1e8 is 9.0e18, below the largest
    // int64 (about 9.22e18), so llround cannot overflow.
    if (!std::isfinite(value) || std::fabs(value) > 9.0e10)
        return false;
    *rate = std::llround(value * 1e8);
    return true;
}

QString lineLimitText() {
    return formatNumber(Variant(Currency::fromRaw(kLineLimitRaw)), QStringLiteral("#,##0.00"));
}

QString ledgerLimitText() {
    return formatNumber(Variant(Currency::fromRaw(kLedgerLimitRaw)), QStringLiteral("#,##0.00"));
}

bool fits(Wide amount) {
    return amount <= std::numeric_limits<std::int64_t>::max() &&
           amount >= std::numeric_limits<std::int64_t>::min();
}

} // namespace money

namespace line {

namespace {

Wide rateOf(double value, const char* what) {
    Wide rate = 0;
    if (!money::rateFromDouble(value, &rate))
        throw DataError(QStringLiteral("%1 is not a number").arg(QLatin1String(what)));
    return rate;
}

Currency checked(Wide amount) {
    if (!money::fits(amount))
        throw DataError(QStringLiteral("amount out of range"));
    return Currency::fromRaw(static_cast<std::int64_t>(amount));
}

// amount x rate (eight decimals) to whole cents. A rate of four decimals
// typed in a box reaches beyond what 128 bits hold times the largest amount:
// such a product is beyond the money range and refused, never wrapped.
Wide timesRateChecked(Wide amount, Wide rate) {
    Wide product = 0;
    // The overflow test multiplies only to learn whether the product fits the wide type; timesRate
    // then forms the same product again for the rounding.
    if (__builtin_mul_overflow(amount, rate, &product))
        throw DataError(QStringLiteral("Amount out of range"));
    return money::timesRate(amount, rate);
}

} // namespace

Currency amount(double quantity, Currency price) {
    return checked(money::timesRate(price.raw(), rateOf(quantity, "quantity")));
}

Currency extended(Currency price, std::int64_t quantity) {
    const Wide rounded = money::roundToCents(static_cast<Wide>(price.raw()) * quantity);
    if (!money::fits(rounded))
        throw DataError(QStringLiteral("Amount out of range"));
    return Currency::fromRaw(static_cast<std::int64_t>(rounded));
}

Amounts amounts(Currency price, std::int64_t quantity, Currency rate) {
    // Worked: price 12.3456 and quantity 3 give nett 37.04 (37.0368 rounded). A rate of 0.175
    // becomes 17,500,000 of eight decimals, so VAT is 6.482, rounded to 6.48, and gross is 43.52.
    const Currency nett = extended(price, quantity);
    // A rate of four decimals is a rate of eight with four zeros more.
    const Wide vat = timesRateChecked(nett.raw(), static_cast<Wide>(rate.raw()) * 10000);
    const Wide gross = vat + nett.raw();
    // gross is summed in the wide type, so both figures are narrowed to 64 bits only after this
    // range test.
    if (!money::fits(vat) || !money::fits(gross))
        throw DataError(QStringLiteral("Amount out of range"));
    return {nett, Currency::fromRaw(static_cast<std::int64_t>(vat)),
            Currency::fromRaw(static_cast<std::int64_t>(gross))};
}

Amounts atRate(const Amounts& own, Currency rate) {
    const Wide r = static_cast<Wide>(rate.raw()) * 10000;
    const Currency nett = checked(timesRateChecked(own.nett.raw(), r));
    const Currency vat = checked(timesRateChecked(own.vat.raw(), r));
    return {nett, vat, checked(static_cast<Wide>(nett.raw()) + vat.raw())};
}

Currency vat(Currency amount, double percent) {
    return checked(money::percentOf(amount.raw(), rateOf(percent, "VAT rate")));
}

Currency translated(Currency open, Currency rate, Currency closing) {
    const Wide difference = (static_cast<Wide>(closing.raw()) - rate.raw()) * 10000;
    return checked(timesRateChecked(open.raw(), difference));
}

Currency translatedFrom(Currency open, Currency carrying, Currency closing) {
    return checked(timesRateChecked(open.raw(), static_cast<Wide>(closing.raw()) * 10000) - carrying.raw());
}

Currency local(Currency amount, double rate) {
    return checked(money::timesRate(amount.raw(), rateOf(rate, "exchange rate")));
}

} // namespace line

} // namespace orv
