// The payroll programs that run from the procedure library, on the one program list: the
// payroll check, the pay recomputation, the month pay sheets, the pay history and summary pay
// sheet over a range of months, the 13th-month pay and holiday bonus and their four writers. The
// employee screen and the catalogs open Qt forms and register from the forms library.
#pragma once

#include "shell/program_host.h"

namespace quvel::payroll {

// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerPayrollPrograms(shell::ProgramHost& host);

}  // namespace quvel::payroll
