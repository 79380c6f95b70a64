// The spelling of numbers and memo pointers in a record's bytes, including text that other
// programs leave there, and the quick spellings a refill's many numbers and dates take.
#include "platform/table/field_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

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

// Both forms of the check of a numeric field against the parse: the text, and the text read in
// place at the end of a buffer whose bytes before it are anything (here digits and blanks, which
// must not leak into the answer).
void expectNumberCheckAgrees(const std::string& text) {
    const bool reads = parseMillionths(text).has_value();
    EXPECT_EQ(isNumberText(text), reads) << '"' << text << '"';
    const std::string buffer = std::string(40, '7').replace(8, 8, "   -  .8") + text;
    EXPECT_EQ(isNumberTextBefore(buffer.data() + buffer.size(), text.size()), reads)
        << '"' << text << "\" in place";
}

// The check opening makes of every numeric field against the parse, the oracle: every spelling
// of up to five bytes over the characters that matter (a numeric field is at most 20 wide, far
// from the parse's limit of digits).
TEST(NumberTextTest, AcceptsWhatTheParseReadsOverEverySpelling) {
    const std::string alphabet = std::string(" 0.-+9a") + '\0' + char(0xA0);
    std::string text;
    size_t checked = 0;
    auto sweep = [&](auto& self, size_t length) -> void {
        expectNumberCheckAgrees(text);
        ++checked;
        if (length == 5) return;
        for (char c : alphabet) {
            text.push_back(c);
            self(self, length + 1);
            text.pop_back();
        }
    };
    sweep(sweep, 0);
    EXPECT_GT(checked, 60000u);
}

// Longer spellings, as wide as a numeric field may be, drawn at random over the same characters
// with a bias to the usual shape (blanks, then digits).
TEST(NumberTextTest, AcceptsWhatTheParseReadsOverLongSpellings) {
    const std::string alphabet = std::string(" 0.-+9a") + '\0' + char(0xA0) + '/' + ':';
    uint64_t state = 88172645463325252ull;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    for (int i = 0; i < 300000; ++i) {
        const size_t width = 1 + next() % 20;
        const size_t blanks = next() % (width + 1);
        std::string text(blanks, ' ');
        while (text.size() < width)
            text += next() % 4 == 0 ? alphabet[next() % alphabet.size()] : char('0' + next() % 10);
        if (next() % 8 == 0) text[next() % width] = alphabet[next() % alphabet.size()];
        expectNumberCheckAgrees(text);
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(DateTextTest, AcceptsBlanksAndRealDatesOnly) {
    for (std::string_view stored : {"        ", "20260315", "20240229", "99991231"})
        EXPECT_TRUE(isDateText(stored)) << stored;
    for (std::string_view stored :
         {"2026x2zz", "20260230", "20250229", "20261301", "20260100", "00000000", "2026    ",
          "    0315", " 2026031", "2026-3-1", "\0\0\0\0\0\0\0\0"})
        EXPECT_FALSE(isDateText(std::string_view(stored.data(), 8))) << stored;
    // Against the date's own reading, the oracle: every month and day number of some years.
    for (int year : {0, 1, 1900, 2000, 2023, 2024, 2100, 9999})
        for (int month = 0; month <= 13; ++month)
            for (int day = 0; day <= 32; ++day) {
                char stored[16];
                std::snprintf(stored, sizeof stored, "%04d%02d%02d", year, month, day);
                EXPECT_EQ(isDateText(stored), Date::fromStored(stored).has_value()) << stored;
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

// The fast way for a number given as text against the general way (parse, then format), which
// is the oracle: whenever it answers, it answers the same, and it answers for the spellings a
// refill gives (Decimal::toFixed's) and the ones it says it takes.
struct PlainCase {
    std::string_view text;
    int width, decimals;
    bool fast;  // the fast way answers
};

void PrintTo(const PlainCase& c, std::ostream* out) {
    *out << '"' << c.text << "\" in N" << c.width << "," << c.decimals;
}

class PlainNumberTest : public ::testing::TestWithParam<PlainCase> {};

std::optional<std::string> generalWay(std::string_view text, int width, int decimals) {
    auto units = parseMillionths(text);
    if (!units) return std::nullopt;
    return formatNumber(text::Decimal::fromMillionths(*units), width, decimals);
}

TEST_P(PlainNumberTest, GivesWhatTheGeneralWayGivesOrLeavesItToIt) {
    const PlainCase& c = GetParam();
    std::string out(size_t(c.width), '#');
    const bool fast = formatPlainNumber(c.text, c.width, c.decimals, out.data());
    EXPECT_EQ(fast, c.fast);
    if (fast) {
        EXPECT_EQ(std::optional<std::string>(out), generalWay(c.text, c.width, c.decimals));
    } else {
        EXPECT_EQ(out, std::string(size_t(c.width), '#'));  // untouched
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlainNumberTest,
    ::testing::Values(PlainCase{"2350000", 15, 0, true}, PlainCase{"-1234567.89", 15, 2, true},
                      PlainCase{"100.5", 15, 2, true},   // a decimal short: padded with 0
                      PlainCase{"100", 15, 2, true},     // none: the point and two zeros
                      PlainCase{"12.", 6, 0, true},      // a point without decimals
                      PlainCase{"007", 5, 0, true},      // leading zeros dropped
                      PlainCase{"-0", 5, 0, true},       // no sign on zero
                      PlainCase{"-0.00", 6, 2, true}, PlainCase{"+5", 3, 0, true},
                      PlainCase{"0", 1, 0, true}, PlainCase{"999999999999999", 15, 0, true},
                      PlainCase{"-99999999999999", 15, 0, true},
                      PlainCase{"12345678901234567890", 20, 0, true},
                      PlainCase{"1.123456", 10, 6, true},
                      // Left to the general way: it rounds, has blanks, does not fit, is no
                      // plain number, or has more decimals than a Decimal keeps.
                      PlainCase{"1.239", 15, 2, false}, PlainCase{"0.005", 8, 2, false},
                      PlainCase{" 42", 5, 0, false}, PlainCase{"42 ", 5, 0, false},
                      PlainCase{"", 5, 0, false}, PlainCase{"1234567", 6, 0, false},
                      PlainCase{"-123456", 6, 0, false}, PlainCase{"100", 5, 2, false},
                      PlainCase{".5", 5, 2, false}, PlainCase{"-", 5, 0, false},
                      PlainCase{"1e5", 6, 0, false}, PlainCase{"1.2.3", 8, 2, false},
                      PlainCase{"12a", 5, 0, false}, PlainCase{"1.5", 10, 8, false}));

// Every spelling of a sweep of numbers, in fields of every shape a refill meets.
TEST(PlainNumberSweepTest, AgreesWithTheGeneralWayOverEverySpelling) {
    const char* const signs[] = {"", "-", "+"};
    const char* const wholes[] = {"0", "00", "1", "09", "10", "999", "1000000", "123456789012345",
                                  "99999999999999999999"};
    const char* const fractions[] = {"", ".", ".0", ".5", ".05", ".50", ".125", ".999999",
                                     ".0000001"};
    size_t answered = 0, compared = 0;
    for (const char* sign : signs)
        for (const char* whole : wholes)
            for (const char* fraction : fractions)
                for (int width : {1, 5, 10, 15, 20})
                    for (int decimals = 0; decimals == 0 || decimals <= std::min(6, width - 2);
                         ++decimals) {
                        const std::string text = std::string(sign) + whole + fraction;
                        std::string out(size_t(width), '#');
                        ++compared;
                        if (!formatPlainNumber(text, width, decimals, out.data())) continue;
                        ++answered;
                        EXPECT_EQ(std::optional<std::string>(out),
                                  generalWay(text, width, decimals))
                            << text << " N" << width << "," << decimals;
                    }
    EXPECT_GT(answered, compared / 4);  // the fast way is not a way that never answers
}

// Into a string in place, what Decimal::toFixed and Date::toStored give (the oracles).
TEST(NumberTextTest, SpellsAsToFixedDoes) {
    std::vector<__int128> millionths = {0,       1,        -1,        499999,   500000,
                                        -500000, 2500000,  -2500000,  4999,     5000,
                                        -5000,   -4999,    123456789, -1000000, 999999999999,
                                        __int128(1) << 63,  -(__int128(1) << 64) - 7,
                                        __int128(999999999999999999LL) * 1000000000};
    uint64_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int64_t value = int64_t(seed >> 1) >> (seed % 40);
        millionths.push_back(i % 2 ? value : -__int128(value));
    }
    std::string out = "reused room";
    for (__int128 units : millionths)
        for (int decimals = 0; decimals <= 6; ++decimals) {
            const text::Decimal value = text::Decimal::fromMillionths(units);
            numberText(value, decimals, out);
            ASSERT_EQ(out, value.toFixed(decimals)) << value.toFixed(6) << " to " << decimals;
        }
}

TEST(NumberTextTest, SpellsDatesAsToStoredDoes) {
    std::string out = "reused room";
    for (Date date : {Date(), Date(1, 1, 1), Date(2024, 3, 9), Date(2007, 12, 31),
                      Date(9999, 12, 31)}) {
        dateText(date, out);
        EXPECT_EQ(out, date.toStored());
    }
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
