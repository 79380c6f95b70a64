// The defaults of the yearly rate and of the declining-balance coefficient, by the life plus the
// month's life change in whole years; a life under six months keeps the rate in place.
#include "fixedassets/depreciation_defaults.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/text/codec.h"

namespace quvel::fixedassets {
namespace {

using text::Decimal;

DepreciationInputs lifeOf(long long months, long long change, const char* method = "02") {
    return {.mahoso = "0007", .mappkh = method, .sothangkh = months, .dctgkh = change};
}

Decimal decimal(const char* text) { return *Decimal::parse(text); }

struct RateCase {
    long long life, change;
    const char* rate;  // null: no default, the rate keeps its value
};

TEST(DefaultRate, IsAHundredOverTheLifeInWholeYearsToFourDecimals) {
    const RateCase cases[] = {
        {60, 0, "20.0000"},  {36, 0, "33.3333"},  {84, 0, "14.2857"}, {12, 0, "100.0000"},
        {6, 0, "100.0000"},  // half a year rounds up to one
        {30, 0, "33.3333"},  // 2.5 years round to 3
        {29, 0, "50.0000"},  {48, -6, "25.0000"},  // 42 months: 3.5 years round to 4
        {36, 18, "20.0000"},  // the month's change counts
        {5, 0, nullptr},     {0, 0, nullptr},      {36, -31, nullptr},  {0, -12, nullptr},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.life) + " " + std::to_string(c.change));
        const RateDefault got = defaultRate(lifeOf(c.life, c.change, "01"));
        if (c.rate) {
            ASSERT_TRUE(got.tylekh.has_value());
            EXPECT_EQ(got.tylekh->toFixed(4), c.rate);
            EXPECT_TRUE(got.message.empty());
        } else {
            EXPECT_FALSE(got.tylekh.has_value());
            EXPECT_EQ(text::decode(text::Code::Vni, got.message),
                      "Hồ sơ tài sản số :0007 có thời gian khấu hao dưới 6 tháng, tỷ lệ khấu hao "
                      "giữ nguyên!");
        }
    }
}

TEST(DefaultCoefficient, FollowsTheLifeInYearsForTheDecliningBalanceOnly) {
    const std::pair<long long, const char*> cases[] = {
        {0, "1.5"},  {48, "1.5"}, {53, "1.5"},  // 4.4 years
        {54, "2.0"},                            // 4.5 years round to 5
        {60, "2.0"}, {72, "2.0"}, {78, "2.5"},  {84, "2.5"}, {120, "2.5"},
    };
    for (const auto& [life, coefficient] : cases) {
        const auto got = defaultCoefficient(lifeOf(life, 0));
        ASSERT_TRUE(got.has_value()) << life;
        EXPECT_EQ(*got, decimal(coefficient)) << life;
    }
    EXPECT_EQ(defaultCoefficient(lifeOf(60, 24)), decimal("2.5"));  // 84 months with the change
    for (const char* method : {"01", "03", "04", "  "})
        EXPECT_FALSE(defaultCoefficient(lifeOf(60, 0, method)).has_value()) << method;
}

}  // namespace
}  // namespace quvel::fixedassets
