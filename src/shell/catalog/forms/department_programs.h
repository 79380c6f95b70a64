// The department catalog's program (bophan_danhmuc), its add/edit form, its list in lookup mode
// (the department picker of the asset and payroll forms, with F2 and F3 adding and editing there
// too) and the department field those forms share. Every function here requires a host with the
// main window's key levels (host.keys not null).
#pragma once

#include <optional>
#include <string_view>

#include "shell/catalog/catalog_lookup.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::shell::forms {

void bophan_danhmuc(const ProgramHost& host);

FormDescription bophanForm();

// The list in lookup mode over the caller's open BOPHAN (in its MABOPHAN order, for writing);
// Enter or Esc closes it, the chosen row current.
void bophan_DanhMuc_Browse(const ProgramHost& host, table::Table& departments);

// A form's department field on leaving it: a department's code is the answer at once; otherwise
// the department list opens on the first department whose code holds the typed text, or on the
// first one, and the department current when it closes is the answer. With the Full variant the
// list opens on the typed code, else on its longest shorter beginning found, else on the first.
std::optional<LookupAnswer> lookUpDepartment(const ProgramHost& host, std::string_view typed,
                                             LookupVariant variant = LookupVariant::Contains);

// The department field of the asset and payroll forms: `label`, 2 characters in upper case, the
// department's name beside it, looked up on leaving it (lookUpDepartment).
FormField departmentField(const ProgramHost& host, std::string label);

}  // namespace quvel::shell::forms
