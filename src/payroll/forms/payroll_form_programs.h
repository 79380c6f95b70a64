// The payroll programs that open Qt forms, registered from the forms library: the position
// catalog chucvu_danhmuc and the employee notes nv_ghichu; and the payroll's lookup lists of the
// dialogs' code boxes.
#pragma once

#include "shell/program_host.h"

namespace quvel::payroll::forms {

// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerPayrollForms(shell::ProgramHost& host);

// The employee list (lookup only) and the positions in lookup mode, into `lists`.
void addPayrollLookupLists(const shell::ProgramHost& host, shell::LookupLists& lists);

}  // namespace quvel::payroll::forms
