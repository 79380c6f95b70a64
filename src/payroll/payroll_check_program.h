// kiemtra_luong, the month's payroll check: sixteen passes in a fixed order, each listing its
// findings in KQKT_luong and showing the layout kqkt_luong over them in preview when it found
// any. After the income-tax pass it asks whether the tax is to be rewritten: declining ends the
// check there; agreeing writes thuetncn alone into every line where it is wrong, all or nothing,
// and the net-pay pass then reports those lines whose net pay still carries the old tax.
// Headless, --answer answers the question.
#pragma once

#include <string>

#include "data/period.h"
#include "platform/base/status.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// The passes, the rewrite and the closing note over the month, inside the caller's program
// frame (the recomputation runs it at its end). Every failure is shown and returned.
Status runPayrollCheck(const shell::ProgramHost& host, data::Period month);

// The program, in its own frame.
Status kiemtraLuong(const shell::ProgramHost& host);

}  // namespace quvel::payroll
