// The spelling of numbers and memo pointers in a record's bytes, including text that other
// programs leave there.
#include "platform/table/field_codec.h"

#include <gtest/gtest.h>

namespace quvel::table::codec {
namespace {

struct ParseCase {
    std::string_view stored;
    bool isNumber;
    long long millionths;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsTheStoredText) {
    auto units = parseMillionths(GetParam().stored);
    ASSERT_EQ(units.has_value(), GetParam().isNumber) << GetParam().stored;
    if (units) {
        EXPECT_EQ((long long)*units, GetParam().millionths) << GetParam().stored;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberTest,
    ::testing::Values(ParseCase{"          ", true, 0}, ParseCase{"  -1234.50", true, -1234500000},
                      ParseCase{"+5", true, 5000000}, ParseCase{"  .5", true, 500000},
                      ParseCase{"12.", true, 12000000}, ParseCase{"0.0000005", true, 1},  // rounds
                      ParseCase{"-0.0000005", true, -1}, ParseCase{"0.00000049", true, 0},
                      ParseCase{std::string_view("  7\0\0", 5), true, 7000000},
                      ParseCase{"*****", false, 0}, ParseCase{"1e5", false, 0},
                      ParseCase{"1 2", false, 0}, ParseCase{"-", false, 0},
                      ParseCase{".", false, 0}, ParseCase{"1.2.3", false, 0},
                      ParseCase{"99999999999999999999999999999999999", false, 0}));

TEST(FormatNumberTest, RightAlignsAndRefusesWhatDoesNotFit) {
    EXPECT_EQ(formatNumber(text::Decimal::fromMillionths(-1234500000), 10, 2), "  -1234.50");
    EXPECT_EQ(formatNumber(text::Decimal::fromMillionths(1), 12, 8), "  0.00000100");
    EXPECT_EQ(formatNumber(text::Decimal(123), 3, 0), "123");
    EXPECT_EQ(formatNumber(text::Decimal(-123), 3, 0), std::nullopt);
    EXPECT_EQ(formatNumber(text::Decimal(1), 3, 2), std::nullopt);
}

TEST(MemoPointerTest, ReadsDigitsAndBinaryNumbers) {
    EXPECT_EQ(parseMemoPointer("          "), 0u);
    EXPECT_EQ(parseMemoPointer("        12"), 12u);
    EXPECT_EQ(parseMemoPointer(std::string_view("\x08\0\0\0", 4)), 8u);
    EXPECT_EQ(parseMemoPointer("  1x      "), std::nullopt);
    EXPECT_EQ(parseMemoPointer("9999999999"), std::nullopt);
    EXPECT_EQ(formatMemoPointer(0), "          ");
    EXPECT_EQ(formatMemoPointer(4294967295u), "4294967295");
}

}  // namespace
}  // namespace quvel::table::codec
