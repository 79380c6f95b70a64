/*
 * Grades one employee's pay from the totals in ServiceHistory: thirteenthMonthPay checks that pay
 * is due, then combines the average with the results of the two grading functions, which depend on
 * their arguments alone.
 */
#include "payroll/thirteenth_month.h"

namespace quvel::payroll {

using text::Decimal;

namespace {

struct Step {
    long long upTo;  // months of service, inclusive
    long long amount;
};

constexpr Step kBonusSteps[] = {
    {2, 50'000}, {12, 100'000}, {24, 200'000}, {36, 300'000}, {48, 400'000},
};
constexpr long long kTopBonus = 500'000;

constexpr long long kFullYear = 12;
constexpr long long kTopCoefficientFrom = 72;
constexpr long long kMonthsPerStep = 6;

}  // namespace

Decimal holidayBonus(Decimal service) {
    // The first bound that covers the service wins, so the steps must stay in rising order: 12
    // months give 100,000, 13 give 200,000.
    for (const Step& step : kBonusSteps)
        if (service <= Decimal(step.upTo)) return step.amount;
    return kTopBonus;
}

Decimal thirteenthMonthCoefficient(Decimal service, Decimal paidMonths) {
    if (service < Decimal(kFullYear)) return (paidMonths / Decimal(kFullYear)).rounded(2);
    if (service >= Decimal(kTopCoefficientFrom)) return 2;
    // 1.0 for 12 to 17 months, 1.1 for 18 to 23, ...: a tenth for each whole six months past 12.
    const long long steps = ((service - Decimal(kFullYear)) / Decimal(kMonthsPerStep)).wholePart();
    return Decimal(10 + steps) / Decimal(10);
}

std::optional<ThirteenthMonthPay> thirteenthMonthPay(const ServiceHistory& history) {
    // Also keeps the division below from meeting a zero divisor.
    if (!history.paidInLastMonth || history.paidMonths.sign() <= 0) return std::nullopt;
    ThirteenthMonthPay pay;
    pay.luong13tb = (history.dayPaySum / history.paidMonths).rounded(0);
    pay.thuongle = holidayBonus(history.service);
    pay.heso = thirteenthMonthCoefficient(history.service, history.paidMonths);
    pay.luong13 = (pay.luong13tb * pay.heso).rounded(0);
    pay.dot1 = (pay.luong13 / Decimal(2)).rounded(0);
    // Subtracting keeps the instalments' sum exact: 5,000,001 splits into 2,500,001 and 2,500,000.
    pay.dot2 = pay.luong13 - pay.dot1;
    return pay;
}

}  // namespace quvel::payroll
