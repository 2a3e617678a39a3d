/*
 * Checks the fixed-point money type, whose values are a signed 64-bit count of ten-thousandths, so
 * "0.0001" is raw 1 and "1,234.5" is raw 12345000. The tests cover exact arithmetic, parsing of
 * typed text (spaces, a dollar sign, thousands commas, parentheses for negatives) and what it
 * refuses, and formatting at both ends of the int64 range. They also cover refusal of overflow,
 * half-away-from-zero rounding of rates and proportions, and the report number patterns. Failures
 * are expected either as a DataError throw or as false from the try-variants, which give a reason
 * text.
 */
#include "values/Currency.h"
#include "values/DataError.h"
#include "values/Format.h"
#include "values/Money.h"

#include <gtest/gtest.h>
#include <limits>

using orv::Currency;
using orv::DataError;

// Integer ten-thousandths make 0.30 + 0.30 - 0.60 exactly zero and a thousand cents exactly ten
// units, with none of the drift that summing binary doubles would give.
TEST(Currency, DecimalArithmeticIsExact) {
    const Currency a = Currency::parse(QStringLiteral("0.30"));
    EXPECT_EQ((a + a - Currency::parse(QStringLiteral("0.60"))).raw(), 0);
    Currency sum;
    for (int i = 0; i < 1000; ++i)
        sum += Currency::parse(QStringLiteral("0.01"));
    EXPECT_EQ(sum, Currency::fromUnits(10));
    // Multiplying by an integer scales the raw count, so 199900 times 3 gives 599700 with nothing
    // lost.
    EXPECT_EQ(Currency::parse(QStringLiteral("19.99")) * 3, Currency::parse(QStringLiteral("59.97")));
}

TEST(Currency, ParsesTheWaysAClerkTypes) {
    // Surrounding spaces are trimmed and the grouping comma dropped: 1234.5 times 10000 is raw
    // 12345000.
    EXPECT_EQ(Currency::parse(QStringLiteral(" 1,234.5 ")).raw(), 12345000);
    // The smallest step, one ten-thousandth, keeps its sign.
    EXPECT_EQ(Currency::parse(QStringLiteral("-0.0001")).raw(), -1);
    EXPECT_EQ(Currency::parse(QStringLiteral("$ 12")).raw(), 120000);
    // Parentheses mark a negative as on a report, so (5.25) is raw -52500.
    EXPECT_EQ(Currency::parse(QStringLiteral("(5.25)")).raw(), -52500);
    EXPECT_EQ(Currency::parse(QStringLiteral("12,345,678.5")).raw(), 123456785000);
    // Zeros past the fourth decimal are accepted because they change nothing: 1.5 is raw 15000.
    EXPECT_EQ(Currency::parse(QStringLiteral("1.50000")).raw(), 15000) << "trailing zeros lose nothing";
    // Each text is either no number at all or one with a misplaced sign or separator; each must
    // throw rather than give a partial value.
    for (const char* bad : {"", "abc", "1.2.3", "12a", "--1", ",5", "1,", "$"})
        EXPECT_THROW(Currency::parse(QString::fromLatin1(bad)), DataError) << bad;
}

// tryParse reports a refusal through the reason string instead of throwing, and each case must
// both fail and name its rule; decimals past the fourth are refused, not rounded, so a stored
// value never differs from the typed one.
TEST(Currency, ACommaSeparatesThousandsOnlyAndNoDecimalIsRoundedAway) {
    const struct {
        const char* text;
        const char* why;
    } refused[] = {
        {"12,34", "a comma may only separate thousands"},
        {"1,2,3", "a comma may only separate thousands"},
        {"1234,567", "a comma may only separate thousands"},
        {"1.234,5", "a comma may only separate thousands"},
        {"0.99995", "more than four decimals"},
        {"100.000001", "more than four decimals"},
        {"-1.00005", "more than four decimals"},
        {"9999999999999999999", "too large"},
    };
    for (const auto& r : refused) {
        QString why;
        // A null value pointer is accepted when only success and the reason are wanted.
        EXPECT_FALSE(Currency::tryParse(QString::fromLatin1(r.text), nullptr, &why)) << r.text;
        EXPECT_TRUE(why.contains(QLatin1String(r.why))) << r.text << ": " << why.toStdString();
    }
    // The same rule holds where a text becomes a number of another kind.
    EXPECT_THROW(orv::Variant(QStringLiteral("12,34")).toDouble(), DataError);
    // A comma that correctly groups thousands still converts to a double.
    EXPECT_EQ(orv::Variant(QStringLiteral("1,234.5")).toDouble(), 1234.5);
}

// The int64 ends are 922337203685477.5807 and -922337203685477.5808; rounding them must not
// overflow, so max at two places gives .58 and at zero places 922337203685478.
TEST(Currency, TheEndsOfTheRangeFormatWithoutFailing) {
    const Currency max = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    const Currency min = Currency::fromRaw(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(max.toFixed(2), QStringLiteral("922337203685477.58"));
    EXPECT_EQ(max.toFixed(0), QStringLiteral("922337203685478"));
    EXPECT_EQ(min.toFixed(2), QStringLiteral("-922337203685477.58"));
    // Raw -1 is -0.0001, which rounds to 0.00 and so loses its minus sign.
    EXPECT_EQ(Currency::fromRaw(-1).toFixed(2), QStringLiteral("0.00")) << "no sign on a value shown as zero";
    const QString report = QStringLiteral("#,##0.00;(#,##0.00)");
    // The report pattern's second section, after the semicolon, shows negatives in parentheses and
    // without a sign.
    EXPECT_EQ(orv::formatNumber(orv::Variant(max), report), QStringLiteral("922,337,203,685,477.58"));
    EXPECT_EQ(orv::formatNumber(orv::Variant(min), report), QStringLiteral("(922,337,203,685,477.58)"));
    // A pattern with no negative section puts the minus sign before the dollar sign.
    EXPECT_EQ(orv::formatNumber(orv::Variant(min), QStringLiteral("$ ##0")),
              QStringLiteral("-$ 922337203685478"));
}

// toString drops trailing zeros, while toFixed rounds or pads to the places asked; half a cent
// rounds away from zero either way, 2.005 to 2.01 and -2.005 to -2.01.
TEST(Currency, FormatsWithTheDecimalsThatMatter) {
    EXPECT_EQ(Currency::parse(QStringLiteral("12.50")).toString(), QStringLiteral("12.5"));
    EXPECT_EQ(Currency::parse(QStringLiteral("-7")).toString(), QStringLiteral("-7"));
    EXPECT_EQ(Currency::parse(QStringLiteral("2.005")).toFixed(2), QStringLiteral("2.01"));
    EXPECT_EQ(Currency::parse(QStringLiteral("-2.005")).toFixed(2), QStringLiteral("-2.01"));
    // At four places the minimum shows exactly, with no rounding.
    EXPECT_EQ(Currency::fromRaw(std::numeric_limits<std::int64_t>::min()).toFixed(4),
              QStringLiteral("-922337203685477.5808"));
}

// Each operation that would leave the int64 range throws rather than wraps, including negating the
// minimum, which has no positive counterpart.
TEST(Currency, OverflowIsRefusedNeverWrapped) {
    const Currency max = Currency::fromRaw(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(max + Currency::fromRaw(1), DataError);
    EXPECT_THROW(-Currency::fromRaw(std::numeric_limits<std::int64_t>::min()), DataError);
    EXPECT_THROW(max * 2, DataError);
    // fitsTimes lets a caller test a multiplier first: max times 2 does not fit, but max times -1
    // does, since -max is in range.
    EXPECT_FALSE(max.fitsTimes(2));
    EXPECT_FALSE(Currency::fromUnits(-2).fitsTimes(std::numeric_limits<std::int64_t>::max()));
    EXPECT_TRUE(max.fitsTimes(-1));
    // 999999999999999999 times 10000 is past the int64 maximum of about 9.22e18, so parsing
    // refuses it.
    EXPECT_THROW(Currency::parse(QStringLiteral("999999999999999999")), DataError);
    EXPECT_THROW(Currency::fromDouble(1e300), DataError);
    // Division by a zero Currency throws instead of giving an undefined value.
    EXPECT_THROW(Currency::fromUnits(1).div(Currency()), DataError);
}

TEST(Currency, ALineAtARateBeyondTheMoneyRangeIsRefusedNeverWrapped) {
    // 100,000 at 100,000,000.00 with VAT at 100,000,000,000,000: the product
    // of amount and rate is beyond 128 bits.
    const Currency price = Currency::fromUnits(100000000);
    const Currency huge = Currency::parse(QStringLiteral("100000000000000"));
    EXPECT_THROW(orv::line::amounts(price, 100000, huge), DataError);
    // 900,000,000,000 units on a single line; a rate of the int64 maximum cannot fit, while 1.5
    // gives a gross of 1,350,000,000,000, well inside the range.
    const orv::line::Amounts own = orv::line::amounts(Currency::fromUnits(900000000000), 1);
    EXPECT_THROW(orv::line::atRate(own, Currency::fromRaw(std::numeric_limits<std::int64_t>::max())),
                 DataError);
    EXPECT_EQ(orv::line::atRate(own, Currency::parse(QStringLiteral("1.5"))).gross,
              Currency::fromUnits(1350000000000));
}

// mulRate takes a double, mulDiv an integer ratio and mul another Currency; each rounds the exact
// result to the nearest ten-thousandth, with ties going away from zero.
TEST(Currency, RatesAndProportionsRoundHalfAwayFromZero) {
    const Currency amount = Currency::parse(QStringLiteral("100.00"));
    // 100.00 times 0.075 is 7.5, raw 75000; 0.05 times 0.5 is 0.025, raw 250.
    EXPECT_EQ(amount.mulRate(0.075).raw(), 75000);
    EXPECT_EQ(Currency::parse(QStringLiteral("0.05")).mulRate(0.5).raw(), 250);
    // 10/3 is 3.33333…, so raw 33333; -20/3 is -6.66666…, which rounds away from zero to -66667.
    EXPECT_EQ(Currency::parse(QStringLiteral("10")).mulDiv(1, 3).raw(), 33333);
    EXPECT_EQ(Currency::parse(QStringLiteral("-10")).mulDiv(2, 3).raw(), -66667);
    // 1.5 times 1.5 is 2.25, raw 22500, with the scale applied once, not twice.
    EXPECT_EQ(Currency::parse(QStringLiteral("1.5")).mul(Currency::parse(QStringLiteral("1.5"))).raw(),
              22500);
    // At two places, 1.0005 is below half a cent over 1.00 and stays 1, while 0.125 is exactly
    // half and rises to 0.13.
    EXPECT_EQ(Currency::parse(QStringLiteral("1.0005")).rounded(2), Currency::parse(QStringLiteral("1")));
    EXPECT_EQ(Currency::parse(QStringLiteral("0.125")).rounded(2), Currency::parse(QStringLiteral("0.13")));
}

// The total pattern has one section, so a negative takes a leading minus before the dollar sign;
// the report pattern groups thousands and puts negatives in parentheses.
TEST(Format, EntryTotalsAndReportAmounts) {
    using orv::formatNumber;
    using orv::Variant;
    const QString total = QStringLiteral("$ ##0.00");
    EXPECT_EQ(formatNumber(Variant(Currency()), total), QStringLiteral("$ 0.00"));
    EXPECT_EQ(formatNumber(Variant(Currency::parse(QStringLiteral("1234.5"))), total),
              QStringLiteral("$ 1234.50"));
    EXPECT_EQ(formatNumber(Variant(Currency::parse(QStringLiteral("-3.456"))), total),
              QStringLiteral("-$ 3.46"));
    const QString report = QStringLiteral("#,##0.00;(#,##0.00)");
    EXPECT_EQ(formatNumber(Variant(Currency::parse(QStringLiteral("1234567.891"))), report),
              QStringLiteral("1,234,567.89"));
    EXPECT_EQ(formatNumber(Variant(Currency::parse(QStringLiteral("-1234.5"))), report),
              QStringLiteral("(1,234.50)"));
    EXPECT_EQ(formatNumber(Variant(std::int64_t(-7)), QStringLiteral("0;(0)")), QStringLiteral("(7)"));
    EXPECT_EQ(formatNumber(Variant(std::int64_t(42)), QStringLiteral("0")), QStringLiteral("42"));
    // A null value formats as empty text, and a non-numeric text passes through unchanged.
    EXPECT_EQ(formatNumber(Variant::null(), report), QString());
    EXPECT_EQ(formatNumber(Variant(QStringLiteral("n/a")), report), QStringLiteral("n/a"));
    // -0.001 rounds to zero at two places and is shown without a sign.
    EXPECT_EQ(formatNumber(Variant(Currency::parse(QStringLiteral("-0.001"))), total),
              QStringLiteral("$ 0.00"));
}

// Unlike tryParse, tryParseRounded accepts more than four decimals and rounds them half away from
// zero: 1.23456 becomes 12346 and -0.00005 becomes -1.
TEST(Currency, ARateOfMorePlacesRoundsHalfAwayFromZeroToFour) {
    const struct {
        const char* text;
        std::int64_t raw;
    } rounded[] = {
        {"1.23456", 12346}, {"1.23454", 12345}, {"-0.00005", -1}, {"(2.00005)", -20001}, {"3.5", 35000}};
    for (const auto& r : rounded) {
        Currency value;
        EXPECT_TRUE(Currency::tryParseRounded(QString::fromLatin1(r.text), &value)) << r.text;
        EXPECT_EQ(value.raw(), r.raw) << r.text;
    }
    // The last text rounds up to .5808, one past the int64 maximum, so it is refused rather than
    // wrapped.
    for (const char* bad : {"abc", "1.2345x6", "922337203685477.58075"})
        EXPECT_FALSE(Currency::tryParseRounded(QString::fromLatin1(bad), nullptr)) << bad;
}
