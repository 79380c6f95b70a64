// The payroll programs that open Qt forms, registered from the forms library: the position
// catalog chucvu_danhmuc and the employee notes nv_ghichu.
#pragma once

#include "shell/program_host.h"

namespace quvel::payroll::forms {

// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerPayrollForms(shell::ProgramHost& host);

}  // namespace quvel::payroll::forms
