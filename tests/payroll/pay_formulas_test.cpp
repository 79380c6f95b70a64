// The pay formulas one by one, on their worked cases and the edges that matter: the day rate
// rounded once to four decimals, standard days of 0, each grade and what matches none, the
// insurance of an insured and an uninsured employee, the tax at and beside every bracket bound,
// and the sums of the gross, the taxable income and the net pay as the line holds them.
#include "payroll/pay_formulas.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quvel::payroll {
namespace {

Decimal dec(const char* text) { return *Decimal::parse(text); }

struct DayPayCase {
    const char* name;
    long long lcb, pcnl;
    const char* ngaychuan;
    const char* ngaycong;
    const char* rate;  // the day rate to four decimals
    long long pay;
};

void PrintTo(const DayPayCase& c, std::ostream* os) { *os << c.name; }

class DayPay : public ::testing::TestWithParam<DayPayCase> {};

TEST_P(DayPay, RoundsTheRateToFourDecimalsThenThePay) {
    const DayPayCase& c = GetParam();
    PayLine line;
    line.lcb = c.lcb;
    line.pcnl = c.pcnl;
    line.ngaychuan = dec(c.ngaychuan);
    line.ngaycong = dec(c.ngaycong);
    EXPECT_EQ(dayRate(line.lcb, line.pcnl, line.ngaychuan).toFixed(4), c.rate);
    EXPECT_EQ(dayPay(line), Decimal(c.pay));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DayPay,
    ::testing::Values(
        // 5,500,000 / 26 = 211,538.461538...; x 24 = 5,076,923.076
        DayPayCase{"worked_example", 5'000'000, 500'000, "26", "24", "211538.4615", 5'076'923},
        // The rounded rate times 26 is 5,499,999.999, which rounds back to the month's pay.
        DayPayCase{"full_month", 5'000'000, 500'000, "26", "26", "211538.4615", 5'500'000},
        // 4,000,056 / 22.1 = 180,998.0090497...: a quotient kept to six decimals first
        // (180,998.009050) would round up to .0091.
        DayPayCase{"rate_rounded_once", 4'000'000, 56, "22.1", "1", "180998.0090", 180'998},
        // 1,000,001 / 2 = 500,000.5: half a unit of the pay goes away from zero.
        DayPayCase{"half_unit_up", 1'000'000, 1, "2", "1", "500000.5000", 500'001},
        DayPayCase{"no_days_worked", 5'000'000, 0, "26", "0", "192307.6923", 0},
        // Standard days of 0: no division, nothing earned by the days.
        DayPayCase{"no_standard_days", 5'000'000, 500'000, "0", "24", "0.0000", 0},
        DayPayCase{"half_day", 2'600'000, 0, "26", "12.5", "100000.0000", 1'250'000}),
    [](const auto& info) { return std::string(info.param.name); });

struct GradeCase {
    const char* name;
    const char* grade;
    long long dayPay;
    std::optional<long long> allowance;  // none: matches no grade
};

void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.name; }

class Grade : public ::testing::TestWithParam<GradeCase> {};

TEST_P(Grade, GivesTheShareOfTheFirstGradeItBeginsWith) {
    const GradeCase& c = GetParam();
    const auto got = performanceAllowance(c.grade, c.dayPay);
    ASSERT_EQ(got.has_value(), c.allowance.has_value());
    if (c.allowance) {
        EXPECT_EQ(*got, Decimal(*c.allowance));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Grade,
    ::testing::Values(GradeCase{"a_plus_plus", "A++", 5'076'923, 1'015'385},  // 1,015,384.6
                      GradeCase{"a_plus", "A+", 5'076'923, 507'692},          // 507,692.3
                      GradeCase{"a_half_plus", "A1/2+", 5'076'923, 253'846},  // 253,846.15
                      GradeCase{"a_minus", "A-", 5'076'923, -253'846},
                      GradeCase{"a", "A", 5'076'923, 0}, GradeCase{"b", "B", 5'076'923, -507'692},
                      GradeCase{"c", "C", 5'076'923, -1'015'385},
                      // Half a unit goes away from zero on both sides: 5 % of 10 is 0.5.
                      GradeCase{"half_unit_positive", "A1/2+", 10, 1},
                      GradeCase{"half_unit_negative", "A-", 10, -1},
                      GradeCase{"blanks_trimmed", "  A+ ", 1'000'000, 100'000},
                      // A letter no longer grade has after the A: counted as "A".
                      GradeCase{"a_and_another_letter", "AX", 5'076'923, 0},
                      GradeCase{"a_one_without_half", "A1", 5'076'923, 0},
                      GradeCase{"b_plus_is_b", "B+", 1'000'000, -100'000},
                      GradeCase{"small_letters", "a+", 5'076'923, std::nullopt},
                      GradeCase{"small_b", "b", 5'076'923, std::nullopt},
                      GradeCase{"blank", "     ", 5'076'923, std::nullopt},
                      GradeCase{"another_letter", "D", 5'076'923, std::nullopt},
                      GradeCase{"on_a_negative_pay", "A++", -1'000'000, -200'000}),
    [](const auto& info) { return std::string(info.param.name); });

struct TaxCase {
    long long taxable;
    long long tax;
};

TEST(IncomeTax, TakesTheFirstBracketWhoseBoundTheIncomeDoesNotExceed) {
    const std::vector<TaxCase> cases{
        {-5'000'000, 0},
        {-1, 0},
        {0, 0},
        {1, 0},   // round(0.05) - 0
        {10, 1},  // round(0.5) - 0: half a unit up
        {5'000'000, 250'000},
        {5'000'001, 250'000},  // round(500,000.1) - 250,000
        {5'000'010, 250'001},
        {10'000'000, 750'000},
        {10'000'001, 750'000},  // round(1,500,000.15) - 750,000
        {18'000'000, 1'950'000},
        {18'000'001, 1'950'000},  // round(3,600,000.2) - 1,650,000
        {32'000'000, 4'750'000},
        {32'000'001, 4'750'000},
        {52'000'000, 9'750'000},
        {52'000'001, 9'750'000},
        {80'000'000, 18'150'000},
        {80'000'001, 18'150'000},  // round(28,000,000.35) - 9,850,000
        {120'000'000, 32'150'000},
    };
    for (const TaxCase& c : cases)
        EXPECT_EQ(incomeTax(c.taxable), Decimal(c.tax)) << "taxable income " << c.taxable;
}

TEST(BaseSalary, IsTheMinimumWageTimesTheCoefficientRounded) {
    EXPECT_EQ(baseSalary(1'050'000, dec("2.34")), Decimal(2'457'000));
    EXPECT_EQ(baseSalary(1'050'005, dec("2.34")), Decimal(2'457'012));  // 2,457,011.7
    EXPECT_EQ(baseSalary(1'000'001, dec("0.50")), Decimal(500'001));    // 500,000.5
    EXPECT_EQ(baseSalary(1'050'000, dec("0")), Decimal(0));
}

TEST(Insurance, TakesTheRatesOfTheBaseSalaryOnlyFromAnInsuredEmployee) {
    const InsuranceRates rates{dec("8"), dec("1.5"), dec("1")};
    // 346,666.64, 64,999.995 (half a unit up), 43,333.33
    EXPECT_EQ(insurance(4'333'333, rates, true), (Insurance{346'667, 65'000, 43'333}));
    EXPECT_EQ(insurance(5'000'000, rates, true), (Insurance{400'000, 75'000, 50'000}));
    EXPECT_EQ(insurance(5'000'000, rates, false), (Insurance{}));
    EXPECT_EQ(insurance(5'000'000, {dec("7.25"), 0, 0}, true), (Insurance{362'500, 0, 0}));
}

TEST(Insurance, IsDueOnlyFromACapitalC) {
    EXPECT_TRUE(isInsured("C"));
    for (const char* other : {"K", "c", " ", "", "X"}) EXPECT_FALSE(isInsured(other)) << other;
}

// A line whose every figure differs from the others, so that a term left out or taken twice
// shows in each sum.
PayLine distinctLine() {
    PayLine line;
    line.luongnc = 5'000'000;
    line.pcdoanhso = 300'000;
    line.pcdatdo = 20'000;
    line.pchqabc = -1'000;
    line.luong13 = 4'000'000;
    line.tongcong = 9'000'000;  // not the sum above: each formula takes the line as it stands
    line.trubhxh = 400'000;
    line.trubhyt = 75'000;
    line.bhtn = 50'000;
    line.gtgcbt = 4'000'000;
    line.songuoipt = 2;
    line.gtgcpt = 1'600'000;
    line.thuetncn = 7'000;
    line.tamung = 600;
    line.cuocdt = 50;
    line.thechan = 4;
    line.trukhac = 3;
    return line;
}

TEST(LineSums, TakeEachTermOfTheLineOnce) {
    const PayLine line = distinctLine();
    EXPECT_EQ(gross(line), Decimal(9'319'000));
    // 9,000,000 - 525,000 - 4,000,000 - 3,200,000
    EXPECT_EQ(taxableIncome(line), Decimal(1'275'000));
    // 9,000,000 - 525,000 - 7,000 - 657
    EXPECT_EQ(netPay(line), Decimal(8'467'343));
}

TEST(LineSums, GoBelowZeroWhenTheDeductionsExceedTheGross) {
    PayLine line;
    line.tongcong = 1'000'000;
    line.gtgcbt = 11'000'000;
    line.songuoipt = 3;
    line.gtgcpt = 4'400'000;
    EXPECT_EQ(taxableIncome(line), Decimal(-23'200'000));
    EXPECT_EQ(incomeTax(taxableIncome(line)), Decimal(0));
    line.tamung = 1'500'000;
    EXPECT_EQ(netPay(line), Decimal(-500'000));
}

}  // namespace
}  // namespace quvel::payroll
