// The employee file program cn_nhanvien: the working month's employees, their pay lines and
// photos on the employee screen, in one program run: the menu stays disabled until the screen
// closes, whatever the screen's keys ran meanwhile.
#pragma once

#include "payroll/forms/employee_screen.h"
#include "shell/program_host.h"

namespace quvel::payroll::forms {

// Opens the month's employees, deletes those without a code, stands on the last one and shows
// the screen with the program's keys until the user closes it; any filter is then removed and
// the tables closed. Requires: a host with the main window's key levels.
void cn_nhanvien(const shell::ProgramHost& host);

// The same with the keys that `keys` makes over the opened employees.
void runEmployeeFile(const shell::ProgramHost& host,
                     const std::function<EmployeeScreenKeys(Employees&)>& keys);

}  // namespace quvel::payroll::forms
