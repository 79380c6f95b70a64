// The employee notes program nv_ghichu: the working month's employees in a read-only list by
// code, with their position's and department's names; Enter opens the employee's note list
// GHICHU_NV, where F2 adds the employee's one note row through the form NV_ghichu_F3, F3 opens
// that form on the row, F8 deletes the row after a question, and a double-click on the note or
// the photo opens its editor. Every function here requires a host with the main window's key
// levels (host.keys not null).
#pragma once

#include "shell/catalog/forms/catalog_form.h"
#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::payroll::forms {

void nv_ghichu(const shell::ProgramHost& host);

// GHICHU_NV: the note list of the employee current in `employees` until the user closes it;
// nothing on an empty list or past its end. GHICHU_NV is opened for the list and closed after it.
void GHICHU_NV(const shell::ProgramHost& host, table::Table& employees);

// NV_ghichu_F3: the code (read-only) and the particulars; the note and the photo are not on it.
shell::forms::FormDescription nvGhichuForm();

}  // namespace quvel::payroll::forms
