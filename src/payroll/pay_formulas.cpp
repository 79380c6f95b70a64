#include "payroll/pay_formulas.h"

#include <array>

#include "platform/text/compare.h"

namespace quvel::payroll {

namespace {

constexpr long long kMillionthsPerTenThousandth = 100;  // the day rate's four decimals
constexpr long long kTenThousandths = 10'000;

using U128 = unsigned __int128;

U128 magnitude(__int128 value) { return value < 0 ? U128(0) - U128(value) : U128(value); }

// round(amount x percent / 100, 0); the product and quotient are exact for whole amounts and
// percentages of two decimals, and rounding half away from zero makes -round(x) = round(-x).
Decimal percentOf(Decimal amount, Decimal percent) { return (amount * percent / 100).rounded(0); }

struct GradeAllowance {
    std::string_view grade;
    int percent;  // of the pay for the days worked, with its sign
};

// Tested in this order, the first grade the typed one begins with winning: the longer grades
// stand before "A", which every one of them begins with.
constexpr std::array<GradeAllowance, 7> kGrades{{
    {"A++", 20},
    {"A+", 10},
    {"A1/2+", 5},
    {"A-", -5},
    {"A", 0},
    {"B", -10},
    {"C", -20},
}};

struct TaxBracket {
    long long upTo;  // inclusive; the last bracket has none
    int ratePercent;
    long long quickDeduction;
};

constexpr std::array<TaxBracket, 7> kBrackets{{
    {5'000'000, 5, 0},
    {10'000'000, 10, 250'000},
    {18'000'000, 15, 750'000},
    {32'000'000, 20, 1'650'000},
    {52'000'000, 25, 3'250'000},
    {80'000'000, 30, 5'850'000},
    {0, 35, 9'850'000},
}};

}  // namespace

Decimal baseSalary(Decimal minimumWage, Decimal coefficient) {
    return (minimumWage * coefficient).rounded(0);
}

Decimal dayRate(Decimal lcb, Decimal pcnl, Decimal standardDays) {
    if (standardDays.isZero()) return Decimal();
    // The quotient in ten-thousandths, rounded once: the six decimals of Decimal's own division
    // would round twice (0.00004999996 would give 0.0001).
    const __int128 dividend = (lcb + pcnl).millionths();
    const __int128 divisor = standardDays.millionths();
    const bool negative = (dividend < 0) != (divisor < 0);
    const U128 numerator = magnitude(dividend) * kTenThousandths;
    const U128 denominator = magnitude(divisor);
    U128 quotient = numerator / denominator;
    if (numerator % denominator >= denominator - numerator % denominator) ++quotient;
    const auto units = static_cast<__int128>(quotient) * kMillionthsPerTenThousandth;
    return Decimal::fromMillionths(negative ? -units : units);
}

Decimal dayPay(const PayLine& line) {
    return (dayRate(line.lcb, line.pcnl, line.ngaychuan) * line.ngaycong).rounded(0);
}

std::optional<Decimal> performanceAllowance(std::string_view grade, Decimal dayPay) {
    const std::string typed = text::trimmed(grade);
    for (const GradeAllowance& row : kGrades)
        if (std::string_view(typed).starts_with(row.grade)) return percentOf(dayPay, row.percent);
    return std::nullopt;
}

Decimal gross(const PayLine& line) {
    return line.luongnc + line.pcdoanhso + line.pcdatdo + line.pchqabc + line.luong13;
}

bool isInsured(std::string_view phainopbh) { return text::trimmed(phainopbh) == "C"; }

Insurance insurance(Decimal lcb, const InsuranceRates& rates, bool insured) {
    if (!insured) return {};
    return {percentOf(lcb, rates.social), percentOf(lcb, rates.health),
            percentOf(lcb, rates.unemployment)};
}

Decimal taxableIncome(const PayLine& line) {
    return line.tongcong - line.trubhxh - line.trubhyt - line.bhtn - line.gtgcbt -
           line.songuoipt * line.gtgcpt;
}

Decimal incomeTax(Decimal taxableIncome) {
    if (taxableIncome.sign() <= 0) return Decimal();
    for (const TaxBracket& bracket : kBrackets)
        if (bracket.upTo == 0 || taxableIncome <= Decimal(bracket.upTo))
            return percentOf(taxableIncome, bracket.ratePercent) - bracket.quickDeduction;
    return Decimal();  // not reached: the last bracket has no bound
}

Decimal netPay(const PayLine& line) {
    return line.tongcong - line.trubhxh - line.trubhyt - line.bhtn - line.thuetncn - line.tamung -
           line.cuocdt - line.thechan - line.trukhac;
}

}  // namespace quvel::payroll
