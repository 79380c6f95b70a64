// The statement account catalog as the program runs it: taikhoan_bctc, the list of SOTK in
// account order over the main window (F2 add, F3 edit, F8 delete), and its add/edit form
// sotk_danhmuc_f3. Leaving the number box looks the number up in the working month's chart: an
// exact account gives its name and kind at once; otherwise the chart's list opens on the first
// account that begins with the typed text (or on the first account), and the account current
// when it closes replaces the number and gives its name and kind.
#pragma once

#include <memory>

#include "shell/catalog/catalog_pattern.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/program_host.h"

namespace quvel::statements::forms {

// The catalog's maintenance program.
void taikhoan_bctc(const shell::ProgramHost& host);

// The form sotk_danhmuc_f3, its number looked up in `accounts` (the month's chart).
shell::forms::FormDescription sotkForm(const shell::ProgramHost& host,
                                       shell::CatalogPattern& accounts);

// The list of the catalog over `catalog`, F8 deleting as SOTK_DanhMuc_Xoa does; the caller
// waits on it.
std::unique_ptr<shell::forms::CatalogList> SOTK_DanhMuc_Browse(const shell::ProgramHost& host,
                                                               shell::CatalogPattern& catalog,
                                                               shell::CatalogPattern& accounts);

// Registers taikhoan_bctc under its name.
// Requires: host.mainWindow and host.keys are set; `host` outlives the registry's use of it.
void registerStatementAccountCommands(shell::ProgramHost& host);

}  // namespace quvel::statements::forms
