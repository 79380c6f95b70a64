// tonghop_luong13, the 13th-month pay and holiday bonus over a range of months: the range asked
// and consolidated (pay_range.h), the employee range asked over NVTH, then the history rows of
// every employee of that range with the 13th-month step after each employee's rows
// (thirteenth_month_rows.h); luong13 refilled with the amounts of the employees who qualify and
// luong_th1 with the history rows, shown through the layout hoso_luong13. A run that ends in
// either dialog, or at a blank or a missing month, leaves luong13 and luong_th1 as they were.
#pragma once

#include "platform/base/status.h"
#include "shell/program_host.h"

namespace quvel::payroll {

Status tonghopLuong13(const shell::ProgramHost& host);

}  // namespace quvel::payroll
