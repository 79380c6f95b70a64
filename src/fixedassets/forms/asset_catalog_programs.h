// The fixed assets' catalog programs: the asset groups (nhom_danhmuc_ts), the depreciation
// methods (ppkh_danhmuc) and the asset codes (tscd_danhmuc), each the catalog pattern in the
// program frame with its add/edit form; their lists in lookup mode, the pickers of the asset
// forms and dialogs, with F2 and F3 adding and editing there too; and the field lookups: the
// asset code by its beginning, then shorter and shorter beginnings, the group and the method by
// a part of the code. Every function here requires a host with the main window's key levels
// (host.keys not null).
#pragma once

#include <optional>
#include <string_view>

#include "shell/catalog/forms/catalog_form.h"
#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::fixedassets::forms {

void nhom_danhmuc_ts(const shell::ProgramHost& host);
void ppkh_danhmuc(const shell::ProgramHost& host);
void tscd_danhmuc(const shell::ProgramHost& host);

shell::forms::FormDescription assetGroupForm();
shell::forms::FormDescription methodForm();
// The group field looks the group up on leaving it, its name beside it.
shell::forms::FormDescription assetCodeForm(const shell::ProgramHost& host);

// The lookup lists over the caller's open table, in its key order, for writing; Enter or Esc
// closes them, the chosen row current.
void NHOM_DanhMucts_Browse(const shell::ProgramHost& host, table::Table& groups);
void ppkh_DanhMuc_Browse(const shell::ProgramHost& host, table::Table& methods);
void TSCD_DanhMuc_Browse(const shell::ProgramHost& host, table::Table& codes);
// The asset files of the open register (a month's KHTS, or KHTSTH) by file number, lookup only:
// the range dialogs' list, which adds and edits nothing, since it may list the gathered KHTSTH.
void assetFileLookupList(const shell::ProgramHost& host, table::Table& files);

// The range dialogs' lookup lists of the fixed assets: the asset groups, methods and asset codes
// in lookup mode, the asset files lookup only.
void addAssetLookupLists(const shell::ProgramHost& host, shell::LookupLists& lists);

// The field lookups: a code of the catalog is the answer at once; otherwise its list opens on
// the row the search finds (else on the first row), and the row current when it closes is the
// answer.
std::optional<shell::forms::LookupAnswer> lookUpAssetGroup(const shell::ProgramHost& host,
                                                           std::string_view typed);
std::optional<shell::forms::LookupAnswer> lookUpMethod(const shell::ProgramHost& host,
                                                       std::string_view typed);
std::optional<shell::forms::LookupAnswer> lookUpAssetCode(const shell::ProgramHost& host,
                                                          std::string_view typed);

// Registers the three programs under their names.
// Requires: `host` and everything it refers to outlive the registry's use of them.
void registerAssetCatalogs(shell::ProgramHost& host);

}  // namespace quvel::fixedassets::forms
