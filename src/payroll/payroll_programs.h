// The payroll programs that run from the procedure library, on the one program list: the
// payroll check, the pay recomputation and the writers of the 13th-month pay and the holiday
// bonus. The employee screen and the catalogs open Qt forms
// and register from the forms library.
#pragma once

#include "shell/program_host.h"

namespace quvel::payroll {

// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerPayrollPrograms(shell::ProgramHost& host);

}  // namespace quvel::payroll
