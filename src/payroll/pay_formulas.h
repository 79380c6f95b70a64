// The one set of pay formulas: the pay for the days worked, the performance allowance by grade,
// the gross, the three insurance deductions, the taxable income, the personal income tax and the
// net pay of a pay line, and the base salary offered from the minimum wage. The pay-line forms,
// the payroll check and the recomputation all work through these functions. Each reads the
// values that stand in the line when it is applied; none recomputes a value another depends on.
// Rounding is half away from zero throughout: money to whole units, the day rate to four
// decimals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/decimal.h"

namespace quvel::payroll {

using text::Decimal;

// The figures of one pay line (a row of LG) that the formulas read and give, under the names of
// its fields.
struct PayLine {
    Decimal lcb;          // base salary of the line
    Decimal pcnl;         // capability allowance
    Decimal ngaychuan;    // standard working days, the divisor of the day rate
    Decimal ngaycong;     // days worked
    Decimal luongnc;      // pay for the days worked
    Decimal pcdoanhso;    // sales allowance
    Decimal pcdatdo;      // holiday bonus
    std::string xeploai;  // performance grade as stored
    Decimal pchqabc;      // performance allowance, may be negative
    Decimal luong13;      // 13th-month pay
    Decimal tongcong;     // gross
    Decimal trubhxh;      // social insurance
    Decimal trubhyt;      // health insurance
    Decimal bhtn;         // unemployment insurance
    Decimal gtgcbt;       // family deduction for the employee
    Decimal songuoipt;    // dependants
    Decimal gtgcpt;       // deduction for each dependant
    Decimal thuetncn;     // personal income tax
    Decimal tamung;       // advance already paid
    Decimal cuocdt;       // telephone charges
    Decimal thechan;      // deposit
    Decimal trukhac;      // other deductions
    Decimal conlanh;      // net pay
};

// The settings' percentages of the base salary deducted for each insurance (BienChung's
// trubhxh, trubhyt, trubhtn).
struct InsuranceRates {
    Decimal social;
    Decimal health;
    Decimal unemployment;
};

// The three deductions of formula 4.
struct Insurance {
    Decimal social;        // trubhxh
    Decimal health;        // trubhyt
    Decimal unemployment;  // bhtn

    friend bool operator==(const Insurance&, const Insurance&) = default;
};

// The base salary offered for a minimum wage and a salary coefficient: round(luongtt x
// hesoluong, 0).
Decimal baseSalary(Decimal minimumWage, Decimal coefficient);

// round((lcb + pcnl) / ngaychuan, 4), rounded once from the exact quotient. Standard days of 0
// give a day rate of 0: a line without standard days earns nothing by the days worked.
Decimal dayRate(Decimal lcb, Decimal pcnl, Decimal standardDays);

// Formula 1: round(dayRate x ngaycong, 0); 0 when ngaychuan is 0.
Decimal dayPay(const PayLine& line);

// Formula 2: the allowance of the grade `grade` (blanks trimmed) on the pay `dayPay`. The grade
// matches the first of "A++", "A+", "A1/2+", "A-", "A", "B", "C" that it begins with, in
// capitals exactly; nothing when it matches none (blank, small letters, another text): the forms
// then keep the allowance as it was and the check expects 0.
std::optional<Decimal> performanceAllowance(std::string_view grade, Decimal dayPay);

// Formula 3: luongnc + pcdoanhso + pcdatdo + pchqabc + luong13, as they stand in the line.
Decimal gross(const PayLine& line);

// Whether an employee's phainopbh makes insurance due: "C" alone.
bool isInsured(std::string_view phainopbh);

// Formula 4: each deduction round(lcb x rate / 100, 0) when `insured`, else all three 0.
Insurance insurance(Decimal lcb, const InsuranceRates& rates, bool insured);

// Formula 5: tongcong - trubhxh - trubhyt - bhtn - gtgcbt - songuoipt x gtgcpt, as they stand.
Decimal taxableIncome(const PayLine& line);

// Formula 6: 0 at or below 0; else round(income x rate, 0) - quick deduction of the first of
// the seven monthly brackets whose upper bound (inclusive) the income does not exceed.
Decimal incomeTax(Decimal taxableIncome);

// Formula 7: tongcong - trubhxh - trubhyt - bhtn - thuetncn - tamung - cuocdt - thechan -
// trukhac, as they stand.
Decimal netPay(const PayLine& line);

}  // namespace quvel::payroll
