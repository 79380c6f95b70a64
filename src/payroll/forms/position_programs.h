// The position catalog's program (chucvu_danhmuc), its add/edit form, and its list in lookup mode
// over the caller's open CHUCVU, with F2 and F3 adding and editing there too. Every function
// here requires a host with the main window's key levels (host.keys not null).
#pragma once

#include <optional>
#include <string_view>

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

// A form's position code field on leaving it: a position's code is the answer at once;
// otherwise the position list opens on the typed code, else on its longest shorter beginning
// found, else on the first position (a blank code too), and the position current when it
// closes is the answer. Nothing when CHUCVU is empty or cannot be opened (told in a note).
std::optional<shell::forms::LookupAnswer> lookUpPosition(const shell::ProgramHost& host,
                                                         std::string_view typed);

}  // namespace quvel::payroll::forms
