// The working month's employees in a read-only list by code, with their position's and
// department's names, where Enter opens a list of the current employee's own rows (the notes,
// the leave entries). Requires a host with the main window's key levels (host.keys not null).
#pragma once

#include <QString>
#include <functional>

#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::payroll::forms {

// Runs in the program frame until the user closes the list; `onEnter` gets the month's NV on the
// current employee, and the list is refreshed after it.
void employeeListWithEnter(const shell::ProgramHost& host, const QString& title,
                           const QString& objectName,
                           const std::function<void(table::Table& employees)>& onEnter);

}  // namespace quvel::payroll::forms
