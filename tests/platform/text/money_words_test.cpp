#include "platform/text/money_words.h"

#include <gtest/gtest.h>

#include "platform/text/codec.h"
#include "platform/text/literal.h"

namespace quvel::text {
namespace {

using quvel::text::Decimal;

Decimal amount(std::string_view text) { return *Decimal::parse(text); }

struct WordsCase {
    const char* amount;
    const char* shown;  // the expected VNI text as its Windows-1252 characters
};

class TienChu : public ::testing::TestWithParam<WordsCase> {};

TEST_P(TienChu, ReadsTheAmountInVniWords) {
    EXPECT_EQ(tienchu(amount(GetParam().amount)), text::vni(GetParam().shown)) << GetParam().amount;
}

INSTANTIATE_TEST_SUITE_P(
    TableOfCases, TienChu,
    ::testing::Values(WordsCase{"0", ""}, WordsCase{"15", "Möôøi laêm "},
                      WordsCase{"21", "Hai möôi moát "}, WordsCase{"105", "Moät traêm leû naêm "},
                      WordsCase{"1005", "Moät ngaøn khoâng traêm leû naêm "},
                      WordsCase{"1050000", "Moät trieäu khoâng traêm naêm möôi ngaøn "},
                      WordsCase{"1000000005", "Moät tyû khoâng traêm leû naêm "},
                      WordsCase{"15500000", "Möôøi laêm trieäu naêm traêm ngaøn "},
                      WordsCase{"-5", "AÂm naêm "}, WordsCase{"2.5", "Ba "},
                      WordsCase{"1000100000",
                                "Moät tyû moät traêm ngaøn "},  // no word for empty millions
                      WordsCase{"14", "Möôøi boán "}, WordsCase{"24", "Hai möôi boán "}));

INSTANTIATE_TEST_SUITE_P(
    DigitRules, TienChu,
    ::testing::Values(WordsCase{"1", "Moät "}, WordsCase{"5", "Naêm "}, WordsCase{"10", "Möôøi "},
                      WordsCase{"11", "Möôøi moät "},  // a one after "möôøi " is "moät "
                      WordsCase{"20", "Hai möôi "}, WordsCase{"55", "Naêm möôi laêm "},
                      WordsCase{"100", "Moät traêm "},
                      WordsCase{"101", "Moät traêm leû moät "},  // a one after "leû " is "moät "
                      WordsCase{"110", "Moät traêm möôøi "}, WordsCase{"1000", "Moät ngaøn "},
                      WordsCase{"1000000", "Moät trieäu "},
                      WordsCase{"1001000", "Moät trieäu khoâng traêm leû moät ngaøn "},
                      WordsCase{"20000015", "Hai möôi trieäu khoâng traêm möôøi laêm "},
                      WordsCase{"100000000000", "Moät traêm tyû "},
                      WordsCase{"999999999999",
                                "Chín traêm chín möôi chín tyû chín traêm chín möôi chín trieäu "
                                "chín traêm chín möôi chín ngaøn chín traêm chín möôi chín "}));

INSTANTIATE_TEST_SUITE_P(
    Rounding, TienChu,
    ::testing::Values(WordsCase{"0.4", ""},
                      WordsCase{"-0.4", ""},      // rounds to zero: no minus word either
                      WordsCase{"0.5", "Moät "},  // half away from zero
                      WordsCase{"-0.5", "AÂm moät "}, WordsCase{"-2.5", "AÂm ba "},
                      WordsCase{"1004.499999", "Moät ngaøn khoâng traêm leû boán "},
                      WordsCase{"20.5", "Hai möôi moát "}));

// The largest negative amount a twelve-character figure holds, and beyond it: the sign takes no
// digit's place, so every negative amount up to the largest positive one reads in full.
INSTANTIATE_TEST_SUITE_P(
    NegativeAmounts, TienChu,
    ::testing::Values(WordsCase{"-99999999999",
                                "AÂm chín möôi chín tyû chín traêm chín möôi chín trieäu "
                                "chín traêm chín möôi chín ngaøn chín traêm chín möôi chín "},
                      WordsCase{"-100000000000", "AÂm moät traêm tyû "},
                      WordsCase{"-1050000", "AÂm moät trieäu khoâng traêm naêm möôi ngaøn "}));

// Above the thousands of millions the group words repeat, so a larger amount never reads as a
// smaller one (10^12 must not read "Moät tyû ").
INSTANTIATE_TEST_SUITE_P(
    BeyondTwelveDigits, TienChu,
    ::testing::Values(WordsCase{"1000000000000", "Moät ngaøn tyû "},
                      WordsCase{"1000005000000", "Moät ngaøn tyû khoâng traêm leû naêm trieäu "},
                      WordsCase{"2000000000000000", "Hai trieäu tyû "},
                      WordsCase{"1000000000000000000", "Moät tyû tyû "}));

TEST(TienChuText, DecodesToTheVietnameseReading) {
    EXPECT_EQ(text::decode(text::Code::Vni, tienchu(Decimal(1005))), "Một ngàn không trăm lẻ năm ");
    EXPECT_EQ(text::decode(text::Code::Vni, tienchu(Decimal(1000000005))),
              "Một tỷ không trăm lẻ năm ");
    EXPECT_EQ(text::decode(text::Code::Vni, tienchu(Decimal(-21))), "Âm hai mươi mốt ");
    EXPECT_EQ(text::decode(text::Code::Vni, tienchu(Decimal(15500000))),
              "Mười lăm triệu năm trăm ngàn ");
}

}  // namespace
}  // namespace quvel::text
