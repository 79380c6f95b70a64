// The leave program nv_nghiphep: the working month's employees in a read-only list by code;
// Enter opens the employee's leave list nghiphep_NV, where F2 adds an entry through the form
// NV_nghiphep_F3, F3 edits the current one there and F8 deletes it after a question. Every
// function here requires a host with the main window's key levels (host.keys not null).
#pragma once

#include "shell/catalog/forms/catalog_form.h"
#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::payroll::forms {

void nv_nghiphep(const shell::ProgramHost& host);

// nghiphep_NV: the leave list of the employee current in `employees` until the user closes it;
// nothing on an empty list or past its end. NGHIPHEP is opened for the list and closed after it.
void nghiphep_NV(const shell::ProgramHost& host, table::Table& employees);

// NV_nghiphep_F3: the code (read-only), the three dates (a blank one shows today when entered),
// the days (set to the days from the first to the last day, both counted, each time the box is
// entered; the user may change them) and the reason code, looked up on leaving, with its name.
shell::forms::FormDescription nvNghiphepForm(const shell::ProgramHost& host);

}  // namespace quvel::payroll::forms
