// The 13th-month step: every step of the holiday bonus and of the coefficient at both of its
// edges, the share of the year under twelve months of service, the average, the pay and its two
// instalments rounded half away from zero, and no amounts for an employee not paid in the
// range's last month. Every expected figure was worked out by hand.
#include <gtest/gtest.h>

#include "payroll/thirteenth_month.h"

namespace quvel::payroll {
namespace {

using text::Decimal;

Decimal dec(const char* text) { return *Decimal::parse(text); }

struct BonusCase {
    long long service;
    long long bonus;
};

void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.service << " months"; }

class HolidayBonus : public ::testing::TestWithParam<BonusCase> {};

TEST_P(HolidayBonus, GoesByTheMonthsOfService) {
    EXPECT_EQ(holidayBonus(GetParam().service), Decimal(GetParam().bonus))
        << GetParam().service << " months";
}

INSTANTIATE_TEST_SUITE_P(EveryStepAtBothEdges, HolidayBonus,
                         ::testing::Values(BonusCase{0, 50'000}, BonusCase{1, 50'000},
                                           BonusCase{2, 50'000}, BonusCase{3, 100'000},
                                           BonusCase{12, 100'000}, BonusCase{13, 200'000},
                                           BonusCase{24, 200'000}, BonusCase{25, 300'000},
                                           BonusCase{36, 300'000}, BonusCase{37, 400'000},
                                           BonusCase{48, 400'000}, BonusCase{49, 500'000},
                                           BonusCase{240, 500'000}));

struct CoefficientCase {
    long long service;
    long long paidMonths;
    const char* coefficient;
};

void PrintTo(const CoefficientCase& c, std::ostream* os) {
    *os << c.service << " months, " << c.paidMonths << " paid";
}

class Coefficient : public ::testing::TestWithParam<CoefficientCase> {};

TEST_P(Coefficient, GoesByTheMonthsOfServiceAndUnderAYearByThePaidMonths) {
    const CoefficientCase& c = GetParam();
    EXPECT_EQ(thirteenthMonthCoefficient(c.service, c.paidMonths), dec(c.coefficient))
        << c.service << " months of service, " << c.paidMonths << " paid";
}

INSTANTIATE_TEST_SUITE_P(
    UnderAYear, Coefficient,
    ::testing::Values(CoefficientCase{11, 11, "0.92"},  // 0.9166...
                      CoefficientCase{11, 5, "0.42"},   // 0.4166...
                      CoefficientCase{11, 6, "0.5"}, CoefficientCase{3, 3, "0.25"},
                      CoefficientCase{1, 1, "0.08"},    // 0.0833...
                      CoefficientCase{0, 1, "0.08"},
                      CoefficientCase{10, 12, "1"}));   // a year paid under shorter service
INSTANTIATE_TEST_SUITE_P(
    EveryStepAtBothEdges, Coefficient,
    ::testing::Values(CoefficientCase{12, 12, "1.0"}, CoefficientCase{12, 1, "1.0"},
                      CoefficientCase{17, 12, "1.0"}, CoefficientCase{18, 12, "1.1"},
                      CoefficientCase{23, 12, "1.1"}, CoefficientCase{24, 12, "1.2"},
                      CoefficientCase{29, 12, "1.2"}, CoefficientCase{30, 12, "1.3"},
                      CoefficientCase{35, 12, "1.3"}, CoefficientCase{36, 12, "1.4"},
                      CoefficientCase{41, 12, "1.4"}, CoefficientCase{42, 12, "1.5"},
                      CoefficientCase{47, 12, "1.5"}, CoefficientCase{48, 12, "1.6"},
                      CoefficientCase{53, 12, "1.6"}, CoefficientCase{54, 12, "1.7"},
                      CoefficientCase{59, 12, "1.7"}, CoefficientCase{60, 12, "1.8"},
                      CoefficientCase{65, 12, "1.8"}, CoefficientCase{66, 12, "1.9"},
                      CoefficientCase{71, 12, "1.9"}, CoefficientCase{72, 12, "2.0"},
                      CoefficientCase{73, 12, "2.0"}, CoefficientCase{500, 3, "2.0"}));

struct PayCase {
    const char* what;
    ServiceHistory history;
    ThirteenthMonthPay pay;
};

void PrintTo(const PayCase& c, std::ostream* os) { *os << c.what; }

class ThirteenthMonth : public ::testing::TestWithParam<PayCase> {};

TEST_P(ThirteenthMonth, WorksOutTheAverageThePayAndTheInstalments) {
    const std::optional<ThirteenthMonthPay> pay = thirteenthMonthPay(GetParam().history);
    ASSERT_TRUE(pay.has_value());
    EXPECT_EQ(pay->luong13tb, GetParam().pay.luong13tb);
    EXPECT_EQ(pay->heso, GetParam().pay.heso);
    EXPECT_EQ(pay->luong13, GetParam().pay.luong13);
    EXPECT_EQ(pay->dot1, GetParam().pay.dot1);
    EXPECT_EQ(pay->dot2, GetParam().pay.dot2);
    EXPECT_EQ(pay->thuongle, GetParam().pay.thuongle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ThirteenthMonth,
    ::testing::Values(
        // 12,000,012 over 12 months: 1,000,001 a month, times 1.0; the odd unit goes first.
        PayCase{"OddPaySplits", {12'000'012, 12, 12, true},
                {1'000'001, dec("1"), 1'000'001, 500'001, 500'000, 100'000}},
        // 5,000,002 / 4 = 1,250,000.5 rounds up; 11 months of service with 4 paid: 0.33.
        PayCase{"AverageHalfRoundsAway", {5'000'002, 4, 11, true},
                {1'250'001, dec("0.33"), 412'500, 206'250, 206'250, 100'000}},
        // 11 paid of 11: 0.92; 3,000,000 x 0.92 = 2,760,000.
        PayCase{"ElevenOfElevenMonths", {33'000'000, 11, 11, true},
                {3'000'000, dec("0.92"), 2'760'000, 1'380'000, 1'380'000, 100'000}},
        // 5 paid, 11 of service: 0.42; 1,000,005 x 0.42 = 420,002.1.
        PayCase{"FivePaidMonths", {5'000'025, 5, 11, true},
                {1'000'005, dec("0.42"), 420'002, 210'001, 210'001, 100'000}},
        // 49 months: 1.6 and the top bonus; 4,000,003 x 1.6 = 6,400,004.8 rounds up.
        PayCase{"LongService", {48'000'036, 12, 49, true},
                {4'000'003, dec("1.6"), 6'400'005, 3'200'003, 3'200'002, 500'000}},
        // Two months of service: the first bonus step; 1,500,000 x 0.17.
        PayCase{"NewJoiner", {3'000'000, 2, 2, true},
                {1'500'000, dec("0.17"), 255'000, 127'500, 127'500, 50'000}},
        // A month of negative day pay in the history: the average rounds away from zero.
        PayCase{"NegativeAverage", {-3, 2, 12, true}, {-2, dec("1"), -2, -1, -1, 100'000}}),
    [](const ::testing::TestParamInfo<PayCase>& info) { return info.param.what; });

TEST(ThirteenthMonthPay, NoneWithoutPayInTheRangesLastMonthOrWithoutAnyMonthOfPay) {
    EXPECT_FALSE(thirteenthMonthPay({12'000'000, 12, 24, false}).has_value());
    EXPECT_FALSE(thirteenthMonthPay({0, 0, 24, true}).has_value());
}

}  // namespace
}  // namespace quvel::payroll
