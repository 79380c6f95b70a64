// The pay slip of the employee screen (F12, BC51_khac): the print table nd1_luong emptied and
// filled with one row from the current employee's NV row and first pay line, and the layout
// phieuluong shown over it with the net pay in words.
#pragma once

#include "payroll/employees.h"
#include "platform/base/status.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// F12 of the employee screen, for the employee current in `employees.employees()` (a blank row
// when it stands on none). Runs inside the screen's program run: it rebuilds no menu itself.
Status BC51_khac(const shell::ProgramHost& host, Employees& employees);

}  // namespace quvel::payroll
