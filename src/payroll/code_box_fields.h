// The payroll dialogs' code boxes as dialog fields (shell/dialogs/dialog_field.h): the employee
// code box by its CodeBoxRule (payroll/employee_code_box.h) over the caller's open NV or the
// working month's, with the employee's family and given names beside it; the department (BOPHAN)
// and position (CHUCVU) boxes, a code found whole showing its name, any other code opening the
// catalog's list on its nearest beginning, a blank box opening nothing.
#pragma once

#include <string>

#include "payroll/employee_code_box.h"
#include "shell/dialogs/dialog_field.h"

namespace quvel::table {
class Table;
}

namespace quvel::payroll {

// `employees` is the caller's open NV, or null for the month of `place`, opened for each lookup.
// Requires: the table, when given, outlives the dialog.
shell::DialogField employeeCodeDialogField(const char* name, std::string& value,
                                           const CodeBoxRule& rule, table::Table* employees,
                                           const shell::DialogPlace& place, std::string label,
                                           std::string nameBox);

// A box of `width` bytes (at least the catalog's code), shown in capitals.
shell::DialogField departmentDialogField(const char* name, std::string& value, int width,
                                         const shell::DialogPlace& place, std::string label,
                                         std::string nameBox);
shell::DialogField positionDialogField(const char* name, std::string& value, int width,
                                       const shell::DialogPlace& place, std::string label,
                                       std::string nameBox);

}  // namespace quvel::payroll
