// The asset register program khts_danhmuc: the month's asset files in a read-only list by file
// number, F2 adding a file with the next free number, F3 editing the current file in the form
// khts_danhmuc_f3, F8 deleting it after a question; and the same list in lookup mode, the picker
// of an asset file for the disposal form and the report dialogs. Every function here requires a
// host with the main window's key levels (host.keys not null).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fixedassets/asset_register.h"
#include "shell/catalog/catalog_definition.h"
#include "shell/program_host.h"

namespace quvel::fixedassets::forms {

void khts_danhmuc(const shell::ProgramHost& host);

// The columns of the register list, its headings and formats; the other lists of the month's
// files show the same.
std::vector<shell::CatalogColumn> registerListColumns();

// The list's modes: "0" the maintenance list (F2, F3, F8; it opens on the last file), "1" the
// lookup (Enter closes it; F2 and F3 as in maintenance; it opens on the register's current row,
// which the caller has placed).
enum class RegisterListMode { Maintenance, Lookup };

// KHTS_DanhMuc_Browse: shows the list over `assets` until the user closes it; in lookup mode the
// register's current row is then the file chosen (Enter and Esc alike). An empty `title` gives
// the maintenance list its own title and the lookup none.
void KHTS_DanhMuc_Browse(const shell::ProgramHost& host, AssetRegister& assets,
                         RegisterListMode mode, std::string_view title = {});

// The file-number field of another form, on leaving it: a number the register holds is taken at
// once; otherwise the lookup list opens on the first file whose number begins with the typed
// text, then with shorter and shorter beginnings of it, else on the first file, and the file
// current when it closes is taken. The register stands on the file taken; nothing on an empty
// register.
std::optional<std::string> lookUpAssetFile(const shell::ProgramHost& host, AssetRegister& assets,
                                           std::string_view typed);

// Registers khts_danhmuc. Requires: `host` and everything it refers to outlive the registry's
// use of it.
void registerAssetRegister(shell::ProgramHost& host);

}  // namespace quvel::fixedassets::forms
