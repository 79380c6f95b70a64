/*
 * Shows numbers through picture masks such as 999,999.99 and reads numbers typed into boxes that
 * have one. readPicture turns the mask into a width, a count of decimals and a blank-when-zero
 * flag; formatPicture and parsePictured take the mask as text. The mask writes a comma for
 * thousands and a point for decimals, but the shown and typed numbers use them the other way
 * round. Formatting rounds to the decimals of the mask, while parsing refuses what does not fit.
 */
#include "platform/text/picture.h"

#include <gtest/gtest.h>

namespace quvel::text {
namespace {

// Throws on a text that does not parse, so a mistyped row ends the test.
Decimal d(std::string_view text) { return Decimal::parse(text).value(); }

TEST(Picture, ShowsValuesInTheEntryPicturesOfTheForms) {
    struct Case {
        const char* value;
        const char* picture;
        const char* shown;
    };
    // The result is as wide as the mask, with the number at the right, and stars fill that width
    // when it does not fit. The minus needs a place of its own: -99999999999 with its three points
    // takes exactly the 15 places, but -999999999999 would take 16 and becomes stars. A mask with
    // no digit before the point drops the leading zero, so 0.25 in .99 is ,25.
    const Case cases[] = {
        {"1234567", "999,999,999,999", "      1.234.567"},
        {"0", "999,999,999,999", "              0"},
        {"-1234567", "999,999,999,999", "     -1.234.567"},
        {"-123", "999,999", "   -123"},
        {"1234.4", "999,999,999,999", "          1.234"},
        {"1234.5", "999,999,999,999", "          1.235"},
        {"-0.5", "999,999,999,999", "             -1"},
        {"999999999999", "999,999,999,999", "999.999.999.999"},
        {"-99999999999", "999,999,999,999", "-99.999.999.999"},
        {"1000000000000", "999,999,999,999", "***************"},
        {"-999999999999", "999,999,999,999", "***************"},
        {"1234567.5", "999,999,999.99", "  1.234.567,50"},
        {"0", "999,999,999.99", "          0,00"},
        {"0.5", "99.99", " 0,50"},
        {"8", "99.99", " 8,00"},
        {"12.345", "99.99", "12,35"},
        {"-0.5", "99.99", "-0,50"},
        {"100", "99.99", "*****"},
        {"5", "99", " 5"},
        {"10", "99", "10"},
        {"166.666667", "99,999.99", "   166,67"},
        {"12345.678", "99,999.99", "12.345,68"},
        {"2007", "9999", "2007"},
        {"0.25", ".99", ",25"},
        {"1234", "#,###", "1.234"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatPicture(d(c.value), c.picture), c.shown) << c.value << " in " << c.picture;
}

TEST(Picture, BlankWhenZeroLeavesTheWidthEmpty) {
    EXPECT_EQ(formatPicture(d("0"), "@z 999,999,999,999"), std::string(15, ' '));
    // Zero is judged after rounding: 0.4 has no decimals to show here and becomes blank, while
    // -0.01 under a two-decimal mask below is still shown.
    EXPECT_EQ(formatPicture(d("0.4"), "@Z 999,999,999,999"), std::string(15, ' '));
    EXPECT_EQ(formatPicture(d("0.004"), "@Z 999,999,999.99"), std::string(14, ' '));
    EXPECT_EQ(formatPicture(d("1500"), "@z 999,999,999,999"), "          1.500");
    EXPECT_EQ(formatPicture(d("-0.01"), "@Z 999,999,999.99"), "         -0,01");
    // A function with no mask shows the value as it needs.
    EXPECT_EQ(formatPicture(d("1000000.5"), "@z"), "1.000.000,5");
    // Without a mask there is no width to fill, so a blank zero is empty text.
    EXPECT_EQ(formatPicture(d("0"), "@z"), "");
}

TEST(Picture, ReadsThePictureAndRefusesUnknownMarks) {
    const Result<Picture> money = readPicture("@z 999,999,999,999");
    ASSERT_TRUE(money.isOk());
    EXPECT_TRUE(money->blankWhenZero);
    // The width counts the mask alone, 12 digits and 3 commas, and leaves out the function in
    // front of it.
    EXPECT_EQ(money->width(), 15);
    EXPECT_EQ(money->decimals, 0);
    EXPECT_EQ(readPicture("999,999,999.99")->decimals, 2);
    EXPECT_FALSE(readPicture("99.99")->blankWhenZero);
    // A trailing blank, a second point or a comma after the point makes the whole mask unreadable.
    for (const char* bad : {"999-999", "99.9.9", "99.9,9", "@K 999", "XYZ", "99,999.99 "})
        EXPECT_FALSE(readPicture(bad).isOk()) << bad;
    // formatPicture returns no Result, so an unreadable mask shows up as stars.
    EXPECT_EQ(formatPicture(d("1"), "99X"), "***");
}

TEST(Picture, ReadsANumberTypedIntoAPicturedBox) {
    EXPECT_EQ(*parsePictured("  1.234.567", "999,999,999,999"), d("1234567"));
    EXPECT_EQ(*parsePictured("-99.999.999.999", "999,999,999,999"), d("-99999999999"));
    EXPECT_EQ(*parsePictured("8,5", "99.99"), d("8.5"));
    EXPECT_EQ(*parsePictured("", "999,999,999,999"), d("0"));
    // A decimal typed where the mask has none is refused, although formatPicture would round such
    // a value; typed digits are not dropped silently.
    EXPECT_FALSE(parsePictured("1,5", "999,999,999,999").isOk());
    EXPECT_FALSE(parsePictured("1.000.000.000.000", "999,999,999,999").isOk());
    // With its minus and points this takes 16 places, one more than the mask has, just as when it
    // is shown.
    EXPECT_FALSE(parsePictured("-999.999.999.999", "999,999,999,999").isOk());
    EXPECT_FALSE(parsePictured("100", "99.99").isOk());
    EXPECT_FALSE(parsePictured("8,555", "99.99").isOk());
    EXPECT_FALSE(parsePictured("abc", "99").isOk());
    EXPECT_EQ(parsePictured("100", "99.99").message(), "\"100\" does not fit the picture 99.99");
}

}  // namespace
}  // namespace quvel::text
