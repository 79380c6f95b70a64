// conglai, the recomputation of the month's pay totals: after a question, the gross pay and the
// net pay of every pay line of every employee of the month are added up again from the line's
// stored amounts (the day pay, the allowances, the insurance and the tax keep theirs), all or
// nothing, and the payroll check then runs. Every line of an employee gets its totals, not only
// the first one; a line whose code finds no employee keeps its own. Headless, --answer answers
// the question (and the check's).
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "payroll/payroll_month.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// The new totals of a line whose stored ones differ.
struct TotalsRewrite {
    size_t line = 0;  // index into the month's lines
    text::Decimal tongcong, conlanh;
};

// Called for each employee (from 1) with its trimmed code.
using EmployeeStep = std::function<void(long position, std::string_view code)>;

// The employees' lines in code order, each employee's in the order they were entered: the
// gross from the day pay, the sales allowance, the grade bonus, the holiday bonus and the
// 13th-month pay, then the net from that gross less the insurance, the stored tax, the advance,
// the telephone, the deposit and the other deductions.
std::vector<TotalsRewrite> recomputeTotals(const PayrollMonth& month,
                                           const EmployeeStep& step = {});

// The program.
Status conglai(const shell::ProgramHost& host);

}  // namespace quvel::payroll
