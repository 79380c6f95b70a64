/*
 * Exercises an exact decimal number that counts in millionths: reading it from text, rounding,
 * writing it back, and arithmetic up to 30 digits. Expected values are written as decimal texts
 * and parsed by the helper d(), so the arithmetic tests rely on the parsing tests. Results with
 * more than six decimals are rounded half away from zero, and unitCostOf has its own rule because
 * it rounds only once.
 */
#include "platform/text/decimal.h"

#include <gtest/gtest.h>

namespace quvel::text {
namespace {

// A text that does not parse is recorded as a failure and counted as zero, so the remaining rows
// of a table still run.
Decimal d(std::string_view text) {
    const std::optional<Decimal> value = Decimal::parse(text);
    EXPECT_TRUE(value.has_value()) << text;
    return value.value_or(Decimal());
}

TEST(Decimal, ParsesStoredNumbersExactly) {
    struct Case {
        const char* text;
        long long millionths;
    };
    // The value is text times one million: -1234.50 becomes -1234500000. Blank or empty text reads
    // as zero, and digits may be missing on one side of the point but, as the next test shows, not
    // on both.
    const Case cases[] = {
        {"  -1234.50", -1234500000},
        {"1234567", 1234567000000},
        {"0.000001", 1},
        {"+7.25", 7250000},
        {"-.5", -500000},
        {"12.", 12000000},
        {"   ", 0},
        {"", 0},
        {"  42  ", 42000000},
    };
    for (const Case& c : cases) EXPECT_EQ(d(c.text).millionths(), c.millionths) << c.text;
}

TEST(Decimal, RefusesWhatIsNotAPlainDecimal) {
    // Seven decimals are refused, not rounded, so parsing never loses a digit in silence. The last
    // text has 31 digits, one more than the longest product in the multiplication table below,
    // which does parse.
    for (const char* text : {"1.2.3", "abc", "1.1234567", "--1", "1e5", "*****", "1 2", "-", ".",
                             "1,5", "- 5", "1234567890123456789012345678901"})
        EXPECT_FALSE(Decimal::parse(text).has_value()) << text;
}

TEST(Decimal, FifteenDigitAmountsRoundTrip) {
    // 999999999999999 is about 10^21 millionths, more than a 64-bit integer can count and more
    // digits than a double keeps, so a narrower type inside Decimal would break these amounts.
    for (const char* text :
         {"999999999999999", "-999999999999999", "123456789012345.67", "100000000000000.000001"}) {
        const std::string fixed = d(text).toFixed(6);
        EXPECT_EQ(d(fixed), d(text)) << text;
    }
    EXPECT_EQ(d("999999999999999").toFixed(0), "999999999999999");
    EXPECT_EQ(d("123456789012345.67").toFixed(2), "123456789012345.67");
}

TEST(Decimal, RoundsHalfAwayFromZeroOnTheDecimalValue) {
    struct Case {
        long long millionths;
        int decimals;
        const char* fixed;
    };
    // The exact value decides, in one step: 2.675 gives 2.68, although the nearest double lies
    // just below it and would give 2.67, and 1.499999 gives 1, not 2 by way of 1.5. A negative
    // value that rounds to zero loses its minus sign, as -0.4 does.
    const Case cases[] = {
        {2675000, 2, "2.68"},    {-2675000, 2, "-2.68"}, {2665000, 2, "2.67"},
        {-500000, 0, "-1"},      {500000, 0, "1"},       {1499999, 0, "1"},
        {-400000, 0, "0"},       {-4000, 2, "0.00"},     {166666667, 2, "166.67"},
        {1234500000, 0, "1235"}, {7000000, 3, "7.000"},  {-1234500000, 1, "-1234.5"},
        {1, 6, "0.000001"},      {-5, 5, "-0.00001"},    {4, 5, "0.00000"},
    };
    for (const Case& c : cases) {
        const Decimal value = Decimal::fromMillionths(c.millionths);
        EXPECT_EQ(value.toFixed(c.decimals), c.fixed) << c.millionths;
        // rounded() and toFixed() must agree, since a value may be stored by one and shown by the
        // other.
        EXPECT_EQ(value.rounded(c.decimals), d(c.fixed)) << c.millionths;
    }
}

TEST(Decimal, WholeNumbersAndParts) {
    EXPECT_EQ(Decimal(1500).millionths(), 1500000000);
    EXPECT_EQ(Decimal(-3).toFixed(0), "-3");
    // The whole part is cut toward zero, so -2.7 gives -2 where rounding down would give -3.
    EXPECT_EQ(d("-2.7").wholePart(), -2);
    EXPECT_EQ(d("2.7").wholePart(), 2);
    EXPECT_EQ(d("-2.7").abs(), d("2.7"));
    EXPECT_EQ(d("-2.7").sign(), -1);
    EXPECT_TRUE(d("0.000").isZero());
    EXPECT_LT(d("-0.000001"), Decimal());
    EXPECT_EQ(d("0.1") + d("0.2"), d("0.3"));  // no binary drift
    EXPECT_EQ(d("100") - d("0.01"), d("99.99"));
}

TEST(Decimal, MultipliesToSixDecimalsHalfAwayFromZero) {
    struct Case {
        const char* a;
        const char* b;
        const char* product;
    };
    // 0.000001 times 0.5 is half of the last place and moves up to 0.000001, while times 0.4 it
    // drops to zero. For the 15-digit factors, a direct product of the two millionths counts would
    // reach about 10^42, past what 128 bits can hold, so a plain 128-bit multiplication is not
    // enough.
    const Case cases[] = {
        {"1.5", "1.5", "2.25"},
        {"1000000", "0.1", "100000"},
        {"0.000001", "0.5", "0.000001"},
        {"-0.000001", "0.5", "-0.000001"},
        {"0.000001", "0.4", "0"},
        {"-12.5", "-4", "50"},
        {"999999999999999", "999999999999999", "999999999999998000000000000001"},
        {"123456789012345.678901", "98765.4321", "12193263112482853211.225118"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d(c.a) * d(c.b), d(c.product)) << c.a << " * " << c.b;
        EXPECT_EQ(d(c.b) * d(c.a), d(c.product)) << c.b << " * " << c.a;
    }
}

TEST(Decimal, DividesToSixDecimalsHalfAwayFromZero) {
    struct Case {
        const char* a;
        const char* b;
        const char* quotient;
    };
    // The sign must not change the size of the rounded quotient: 2 over 3 gives 0.666667 and both
    // negative forms give -0.666667. The 29-digit dividends are about 10^35 millionths, and
    // scaling them by another million to keep six decimals passes 128 bits.
    const Case cases[] = {
        {"500", "3", "166.666667"},
        {"1", "3", "0.333333"},
        {"2", "3", "0.666667"},
        {"-2", "3", "-0.666667"},
        {"2", "-3", "-0.666667"},
        {"0.000001", "2", "0.000001"},
        {"-0.000001", "2", "-0.000001"},
        {"0.000001", "3", "0"},
        {"1000000", "0.000001", "1000000000000"},
        {"99999999999999999999999999999", "7", "14285714285714285714285714285.571429"},
        {"99999999999999999999999999999", "-123456.789", "-810000007371000067076100.610384"},
    };
    for (const Case& c : cases) EXPECT_EQ(d(c.a) / d(c.b), d(c.quotient)) << c.a << " / " << c.b;
    // The exchange rate of a debit of 500 over a foreign amount of 3.
    EXPECT_EQ((d("500") / d("3")).rounded(2).toFixed(2), "166.67");
}

// Not the same as dividing and then calling rounded(2): for 3.014999 over 3 that pair gives 1.01,
// while the exact quotient is less than half a cent above 1 and gives 1. A zero quantity is a
// valid input and gives zero, so callers need no check before the call.
TEST(Decimal, UnitCostRoundsTheExactQuotientOnceToCents) {
    struct Case {
        const char* value;
        const char* quantity;
        const char* unitCost;
    };
    const Case cases[] = {
        {"1000", "4", "250"},
        {"1001", "4", "250.25"},
        {"1000", "3", "333.33"},
        {"1000", "300", "3.33"},
        {"1", "8", "0.13"},    // 0.125: the half goes away from zero
        {"-1", "8", "-0.13"},
        {"2", "3", "0.67"},
        // 1.004999666...: to six decimals first it would become 1.005000 and then 1.01.
        {"3.014999", "3", "1"},
        {"500", "0", "0"},      // nothing held costs nothing
        {"0", "5", "0"},
        {"999999999999999", "0.01", "99999999999999900"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unitCostOf(d(c.value), d(c.quantity)), d(c.unitCost))
            << c.value << " / " << c.quantity;
}

}  // namespace
}  // namespace quvel::text
