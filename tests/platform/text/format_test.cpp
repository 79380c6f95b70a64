/*
 * Shows numbers and dates in the Vietnamese way, with a point between thousands, a comma before
 * decimals and the day first, and reads them back as typed. Formatting returns plain text;
 * parseNumber and parseDate return a Result whose message quotes the refused text. Blank input is
 * not an error: it reads as zero or as a blank date.
 */
#include "platform/text/format.h"

#include <gtest/gtest.h>

namespace quvel::text {
namespace {

// value() throws when the text does not parse, which ends the test at once, so a bad expected
// value cannot pass as zero.
Decimal d(std::string_view text) { return Decimal::parse(text).value(); }

TEST(Format, ShowsNumbersWithTheDecimalCommaAndTheThousandsPoint) {
    struct Case {
        const char* value;
        int decimals;  // -1: as many as needed
        const char* shown;
    };
    // Rounding comes before grouping: 1000000.5 without decimals becomes 1000001 and then
    // 1.000.001. A value that rounds to zero shows no minus, so -0.004 with two decimals is 0,00.
    const Case cases[] = {
        {"1000000.5", -1, "1.000.000,5"},
        {"1000000.5", 2, "1.000.000,50"},
        {"1000000.5", 0, "1.000.001"},
        {"1234567.89", 2, "1.234.567,89"},
        {"1000000", -1, "1.000.000"},
        {"0", -1, "0"},
        {"0", 2, "0,00"},
        {"999", 0, "999"},
        {"1000", 0, "1.000"},
        {"-1234.5", -1, "-1.234,5"},
        {"-999999999999999", 0, "-999.999.999.999.999"},
        {"0.000001", -1, "0,000001"},
        {"-0.004", 2, "0,00"},
        {"2.675", 2, "2,68"},
        {"-2.675", 2, "-2,68"},
    };
    for (const Case& c : cases) {
        // The -1 is only this table's mark for the form without a decimals argument; it is never
        // passed on.
        const std::string shown =
            c.decimals < 0 ? formatNumber(d(c.value)) : formatNumber(d(c.value), c.decimals);
        EXPECT_EQ(shown, c.shown) << c.value << " with " << c.decimals;
    }
}

TEST(Format, ShowsDatesDayFirstWithTheFullYear) {
    EXPECT_EQ(formatDate(Date(2007, 3, 5)), "05/03/2007");
    EXPECT_EQ(formatDate(Date(1999, 12, 31)), "31/12/1999");
    // A blank date gives ten blanks, as wide as dd/mm/yyyy, so columns keep their width.
    EXPECT_EQ(formatDate(Date()), "          ");
}

TEST(Format, ReadsTypedNumbers) {
    struct Case {
        const char* typed;
        const char* value;
    };
    // The thousands points may be left out, but where they are typed they must be in the right
    // places, as the refusals below show.
    const Case cases[] = {
        {"1.234.567,89", "1234567.89"},
        {"1234567,89", "1234567.89"},
        {"-1.000", "-1000"},
        {"  12  ", "12"},
        {",5", "0.5"},
        {"-,5", "-0.5"},
        {"", "0"},
        {"   ", "0"},
        {"5,", "5"},
        {"+3", "3"},
        {"0,000001", "0.000001"},
        {"999.999.999.999", "999999999999"},
        {"1.000.000,5", "1000000.5"},
    };
    for (const Case& c : cases) {
        const Result<Decimal> value = parseNumber(c.typed);
        ASSERT_TRUE(value.isOk()) << c.typed << ": " << value.message();
        EXPECT_EQ(*value, d(c.value)) << c.typed;
    }
}

TEST(Format, RefusesBadlyTypedNumbers) {
    // A point only separates groups of three digits. So 1234.5 is refused instead of being read as
    // 12345 or as 1234,5, and 12.34.567 fails on its group of two.
    for (const char* typed : {"1.23,5", "1234.5", "12a", "1,2,3", "-", ",", "1..000", ".123",
                              "1.2345", "12.34.567", "- 5", "1 000", "abc"}) {
        const Result<Decimal> value = parseNumber(typed);
        EXPECT_FALSE(value.isOk()) << typed;
    }
    const Result<Decimal> refused = parseNumber("1234.5");
    EXPECT_EQ(refused.message(), "\"1234.5\" is not a number; numbers are written 1.234.567,89");
    // A well-formed number with too many decimals gets its own message, because Decimal holds six
    // and a seventh would have to be dropped.
    EXPECT_EQ(parseNumber("1,1234567").message(), "\"1,1234567\" has more than 6 decimals");
}

TEST(Format, ReadsTypedDates) {
    EXPECT_EQ(*parseDate("05/03/2007"), Date(2007, 3, 5));
    // Day and month may have one digit and outer blanks are ignored, but the year needs exactly
    // four digits: 05/03/07 is refused below.
    EXPECT_EQ(*parseDate(" 5/3/2007 "), Date(2007, 3, 5));
    EXPECT_EQ(*parseDate("29/02/2008"), Date(2008, 2, 29));
    EXPECT_TRUE(parseDate("")->isBlank());
    // A date box left with nothing but its slashes counts as blank.
    EXPECT_TRUE(parseDate("  /  /    ")->isBlank());
    for (const char* typed :
         {"31/02/2007", "29/02/2007", "05/03/07", "2007-03-05", "05/13/2007", "00/03/2007",
          "a/b/cdef", "05/03/2007/1", "05/03", "123/3/2007", "05/03/20071"})
        EXPECT_FALSE(parseDate(typed).isOk()) << typed;
    EXPECT_EQ(parseDate("31/02/2007").message(),
              "\"31/02/2007\" is not a date; dates are written dd/mm/yyyy");
}

}  // namespace
}  // namespace quvel::text
