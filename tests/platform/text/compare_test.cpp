/*
 * Fixes the byte-level rules for comparing, trimming, upper-casing and padding stored texts. The
 * two equalities differ on purpose in these cases: textEquals stops where its right-hand text
 * ends, while exactEquals needs the same length and the same bytes.
 */
#include "platform/text/compare.h"

#include <gtest/gtest.h>

#include "platform/text/literal.h"

namespace quvel::text {
namespace {

TEST(Compare, EqualsComparesOnlyAsFarAsTheRightHandTextReaches) {
    struct Case {
        const char* left;
        const char* right;
        bool equal;
    };
    // The order of the arguments matters: "131" equals "13", but "13" does not equal "131". An
    // empty right-hand text equals whatever stands on the left, and a trailing blank on the right
    // needs a blank on the left.
    const Case cases[] = {
        {"131", "13", true},  {"", "13", false},    {"13", "", true},
        {"", "", true},       {"13", "131", false}, {"131", "131", true},
        {"13", "13 ", false}, {"13 ", "13", true},  {"1311", "132", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textEquals(c.left, c.right), c.equal) << '"' << c.left << "\" = \"" << c.right;
}

TEST(Compare, ExactEqualsComparesTheWholeTextsWithTheirTrailingBlanks) {
    EXPECT_TRUE(exactEquals("131", "131"));
    EXPECT_FALSE(exactEquals("131", "13"));
    EXPECT_FALSE(exactEquals("13", "131"));
    EXPECT_FALSE(exactEquals("13 ", "13"));
    EXPECT_FALSE(exactEquals("", "13"));
    EXPECT_FALSE(exactEquals("13", ""));
    EXPECT_TRUE(exactEquals("", ""));
}

TEST(Compare, TrimsBlanksOnly) {
    EXPECT_EQ(trimmed("  Cong ty  "), "Cong ty");
    EXPECT_EQ(trimRight("  Cong ty  "), "  Cong ty");
    EXPECT_EQ(trimLeft("  Cong ty  "), "Cong ty  ");
    EXPECT_EQ(trimmed("    "), "");
    EXPECT_EQ(trimRight(""), "");
    // A tab is not a blank here and stays.
    EXPECT_EQ(trimmed("\tA\t"), "\tA\t");
    EXPECT_EQ(trimmed(vni(" Coâng ty  ")), vni("Coâng ty"));
}

// The result is not upper case in the Vietnamese sense: ñ keeps its byte F1 while the o, n and g
// around it change.
TEST(Compare, UpperCasesAsciiLettersAndLeavesEveryOtherByte) {
    EXPECT_EQ(upperAscii("kh01-a z"), "KH01-A Z");
    // VNI and TCVN3 bytes stay as they are: only a-z change.
    EXPECT_EQ(upperAscii(vni("ñoàng")),
              "\xF1"
              "O\xE0NG");
    EXPECT_EQ(upperAscii(tcvn3("®ång")), tcvn3("®åNG"));
}

TEST(Compare, PadsOrCutsToTheFieldWidth) {
    EXPECT_EQ(padRight("131", 8), "131     ");
    // Text that is too long loses its end without any error, here the last three digits.
    EXPECT_EQ(padRight("13112345678", 8), "13112345");
    EXPECT_EQ(padRight("", 3), "   ");
    EXPECT_EQ(padRight("abc", 0), "");
    EXPECT_EQ(padRight("abc", -1), "");
}

}  // namespace
}  // namespace quvel::text
