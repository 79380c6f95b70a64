// The position catalog's program (chucvu_danhmuc), its add/edit form, and its list in lookup mode
// over the caller's open CHUCVU, with F2 and F3 adding and editing there too. Every function
// here requires a host with the main window's key levels (host.keys not null).
#pragma once

#include "shell/catalog/forms/catalog_form.h"
#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::payroll::forms {

void chucvu_danhmuc(const shell::ProgramHost& host);

// chucvu_DanhMuc_F3: the code, 4 characters in capitals, and the name, 30.
shell::forms::FormDescription chucvuForm();

// The list in lookup mode over the caller's open CHUCVU (in its MACHUCVU order, for writing),
// under the catalog's own title; Enter or Esc closes it, the chosen row current.
void chucvu_DanhMuc_Browse(const shell::ProgramHost& host, table::Table& positions);

}  // namespace quvel::payroll::forms
