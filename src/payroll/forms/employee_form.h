// The employee form nv_f3 of the employee screen: every field of the employee's NV row, the
// position's and the department's names beside their codes, the marital status's text and the
// total of the base salary and the capability allowance; the offers made on entering the base
// salary and the insurance choice, the lookups and messages on leaving a field; OK saves through
// Employees::save (NV_Edit) and closes only when the employee was saved. The rules themselves
// are payroll/employees.h's.
#pragma once

#include "payroll/employees.h"
#include "shell/program_host.h"

class QWidget;

namespace quvel::payroll::forms {

// NV_F3: F2 (Add) or F3 (Edit) of the employee screen. Begins the edit (nothing on an empty
// list for Edit; the filter message and no form for Add while `filtered`), opens the form over
// `parent` with the caller's keys at rest, and returns once it has closed: true when saved.
// Requires: a host with the main window's key levels.
bool NV_F3(const shell::ProgramHost& host, Employees& employees, shell::EditMode mode,
           bool filtered, QWidget* parent);

}  // namespace quvel::payroll::forms
