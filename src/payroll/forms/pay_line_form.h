// The pay-line forms of the employee screen's pay-line list: nv_ct_f2 adds a line of the current
// employee, nv_ct_f3 edits the current line. The add form offers a field's formula value on
// entering it; both set the performance allowance on leaving the grade and the net pay on
// leaving the other deductions, and warn on leaving a field whose value differs from its formula
// or the employee's master data; no warning stops OK, which saves the line (NV_CT_Edit). The
// rules themselves are payroll/pay_lines.h's.
#pragma once

#include "payroll/employees.h"
#include "shell/program_host.h"

class QWidget;

namespace quvel::payroll::forms {

// NV_CT_F3: Enter or F2 (Add) and F3 (Edit) of the pay-line list, for the employee current in
// `employees.employees()`; Edit works on the current row of `employees.payLines()` and does
// nothing when it stands on no line. Opens the form over `parent` with the caller's keys at rest
// and returns once it has closed: true when the line was saved (it is then current).
// Requires: a host with the main window's key levels; NV stands on an employee.
bool NV_CT_F3(const shell::ProgramHost& host, Employees& employees, shell::EditMode mode,
              QWidget* parent);

}  // namespace quvel::payroll::forms
