// The payroll check over the month's employees and pay lines, as values: the sixteen passes in
// their fixed order (twelve over the pay lines against the employee rows and the pay formulas,
// four over the employees against the position and department catalogs and for missing payment
// and identity data), and the income-tax rewrite offered between passes 11 and 12. The check
// works on the month read into memory (payroll_month.h); nothing here writes a table or shows
// anything.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/pay_formulas.h"
#include "payroll/payroll_month.h"
#include "platform/text/decimal.h"

namespace quvel::payroll {

inline constexpr int kPayrollPasses = 16;
inline constexpr int kLinePasses = 12;  // passes 1 to 12 walk the pay lines, 13 to 16 NV
inline constexpr int kTaxPass = 11;     // the rewrite is offered after it

// One row of the result table KQKT_luong, its running number being its place in the pass.
struct PayrollFinding {
    std::string manv, honv, tennv;
    std::string ketqua;    // VNI
    std::string cmnd, mst; // pass 16 only
    friend bool operator==(const PayrollFinding&, const PayrollFinding&) = default;
};

// The expected value of a finding: up to eight digits grouped by points, right-aligned in ten
// characters, ten blanks for 0; a value that does not fit ten characters (above 99,999,999 or
// below -9,999,999) in full with its points and sign, never as asterisks.
std::string expectedNumber(text::Decimal value);

// Called for each row a pass walks (from 1) with the code its progress shows, trimmed.
using PassStep = std::function<void(long position, std::string_view code)>;

// The findings of pass `pass` (1 to 16), in the order of the walk.
std::vector<PayrollFinding> checkPass(int pass, const PayrollMonth& month, const InsuranceRates& rates,
                                      const CatalogCodes& catalogs, const PassStep& step = {});

// A line whose stored income tax differs from what pass 11 expects.
struct TaxRewrite {
    size_t line = 0;  // index into the month's lines
    text::Decimal thuetncn;
};
std::vector<TaxRewrite> taxRewrites(const PayrollMonth& month, const PassStep& step = {});

}  // namespace quvel::payroll
