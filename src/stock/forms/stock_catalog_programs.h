// The stock side's catalog programs: the goods groups (nhom_danhmuc_inhd) and the month's items
// (NL_danhmuc), each the catalog pattern in the program frame, with their add/edit forms; and
// their lists in lookup mode, the group and item pickers of the other stock forms and dialogs,
// with F2 and F3 adding and editing there too. Every function here requires a host with the main
// window's key levels (host.keys not null).
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "shell/catalog/forms/catalog_form.h"
#include "shell/lookup_lists.h"
#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::stock::forms {

// The maintenance programs.
void nhom_danhmuc_inhd(const shell::ProgramHost& host);
void NL_danhmuc(const shell::ProgramHost& host);

// A field of the stock forms: its kind, variable, label (stored bytes), bytes of a text, picture
// of a number.
shell::forms::FormField formField(shell::forms::FormField::Kind kind, std::string variable,
                                  std::string label, int width = 0, const char* picture = "");

// The add/edit forms. The item form proposes the value on entering it when it is 0 and warns on
// leaving it when it is not quantity x unit cost; leaving its group field looks the group up.
shell::forms::FormDescription stockGroupForm();
shell::forms::FormDescription itemForm(const shell::ProgramHost& host);
// The group field of both item forms: "Nhoùm haøng:", the group's name beside it, and the group
// looked up on leaving it (lookUpGroup).
shell::forms::FormField itemGroupField(const shell::ProgramHost& host);

// The lookup lists over the caller's open table, positioned on the row to show first; Enter or
// Esc closes them, the chosen row current. The caller opens NHOMDM_HH in its MANHOM order, or
// the month's NLDM in its MASP order, for writing (F2 and F3 write through it). The item list
// shows `title` (blank when none), the group list its own.
void NHOM_DanhMuc_Browse(const shell::ProgramHost& host, table::Table& groups);
void NL_DanhMuc_Browse(const shell::ProgramHost& host, table::Table& items,
                       const QString& title = {});

// The item form's group field on leaving it: a group's code is the answer at once; otherwise the
// group list opens on the first group whose code contains the typed text, or on the first group,
// and the group current when it closes is the answer (a blank one when there is no group).
std::optional<shell::forms::LookupAnswer> lookUpGroup(const shell::ProgramHost& host,
                                                     std::string_view typed);

// The stock lists of the host's lookup lists (items, stock groups).
void addStockLookupLists(const shell::ProgramHost& host, shell::LookupLists& lists);

// Registers the two programs and the goods view of the items (hh_danhmuc) under their names.
// Requires: `host` and everything it refers to outlive the registry's use of them.
void registerStockCatalogs(shell::ProgramHost& host);

}  // namespace quvel::stock::forms
