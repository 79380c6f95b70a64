// The employee list NV_DanhMuc_Browse over whatever employee table the caller holds open (the
// month's NV, or a range's NVTH with the same fields), and the code box of the payroll forms that
// opens it: an employee (or department, or position) code looked up on leaving the box by the
// rules of payroll/employee_code_box.h. Every function here requires a host with the main
// window's key levels (host.keys not null).
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/employee_code_box.h"
#include "shell/catalog/catalog_pattern.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/lookup_lists.h"
#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::payroll::forms {

// The list over `employees`, read only, in its MANV order, until the user closes it.
// Maintenance: on the first employee, `title` or, when empty, the plain list's own; no key is
// bound. Lookup: on the caller's current employee, under `title` (none when empty); Enter, like
// Esc, closes it on the chosen employee, which stays current.
void NV_DanhMuc_Browse(const shell::ProgramHost& host, table::Table& employees,
                       shell::ListMode mode, const QString& title = {});

// The list in lookup mode with no title, the key bindings set aside while it is up: the
// dialogs' and the code boxes' lookup list.
shell::LookupList employeeLookupList(const shell::ProgramHost& host);

// payroll::lookUpInCodeBox (payroll/employee_code_box.h) as a form takes it: nothing for a
// blank box that opens nothing or a table without the order.
std::optional<shell::forms::LookupAnswer> lookUpInCodeBox(table::Table& codes,
                                                          std::string_view typed,
                                                          const CodeBoxTable& box);

// The same over the working month's NV, opened for the lookup and closed again, when the caller
// holds none (`employees` null).
std::optional<shell::forms::LookupAnswer> lookUpEmployee(const shell::ProgramHost& host,
                                                         table::Table* employees,
                                                         std::string_view typed,
                                                         const CodeBoxRule& rule);

// The employee code box of a payroll form: `label`, 12 characters in capitals, the employee's
// names beside it, looked up on leaving it over the working month's NV (lookUpEmployee).
shell::forms::FormField employeeCodeField(const shell::ProgramHost& host, std::string variable,
                                          std::string label, const CodeBoxRule& rule);

}  // namespace quvel::payroll::forms
