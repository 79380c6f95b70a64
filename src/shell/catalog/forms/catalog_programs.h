// The catalog programs of the program, each the catalog pattern run with its own parameters in
// the program frame (program_run.h): the maintenance programs the launch screens and menus start
// by name, the lists in lookup mode that other forms open on a code field, the lookup-only lists,
// and the registration of all of them in the command registry. Every function here requires a
// host with the main window's key levels (host.keys not null).
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "shell/catalog/catalog_definition.h"
#include "shell/catalog/catalog_lookup.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/lookup_lists.h"
#include "shell/program_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::shell::forms {

class CatalogList;

// The maintenance programs.
void taikhoan_danhmuc(const ProgramHost& host);
void KH_danhmuc(const ProgramHost& host);
void KH_ghichu(const ProgramHost& host);
void nhom_danhmuc(const ProgramHost& host);
void hoatdong_danhmuc(const ProgramHost& host);
void buttoan_danhmuc(const ProgramHost& host);
void giupdo(const ProgramHost& host);

// X_Browse of a catalog: its list over the catalog's table, with F2 and F3 (and F8 in
// maintenance mode, Enter closing it in lookup mode). The caller styles it and waits (wait()).
// `title` (shown) replaces the catalog's own; `small` opens the smaller browse window.
std::unique_ptr<CatalogList> X_Browse(const ProgramHost& host, CatalogPattern& catalog,
                                      const FormDescription& form, ListMode mode,
                                      const QString& title = {}, bool small = false);
// X_F3: the add or edit form over a copy of the current row, then the follow-up.
void X_F3(const ProgramHost& host, CatalogPattern& catalog, const FormDescription& form, EditMode mode,
          CatalogList* list);

// The note list of one row of another table (the notes already restricted to that row's) in
// maintenance mode in the smaller browse window, named `objectName`, under `title` and the
// program's icon; a refusal of `form` puts the list back on its first row. Returns when the user
// closes it.
void noteListOfRow(const ProgramHost& host, CatalogPattern& notes, FormDescription form,
                   const QString& title, const QString& objectName);

// The forms of the catalogs.
FormDescription taikhoanForm();
FormDescription khForm();
FormDescription nhomForm();
FormDescription hoatdongForm();
FormDescription buttoanForm(const ProgramHost& host, CatalogPattern& accounts);
FormDescription mucForm();
FormDescription ghichuForm();

// The field lookup on a catalog open in `catalog`: an exact code is the answer; otherwise the
// catalog's list opens in lookup mode on the nearest row and the row current when it closes is
// the answer. Nothing when the field stays empty (only-when-not-empty) or the catalog is empty.
std::optional<LookupAnswer> runFieldLookup(const ProgramHost& host, CatalogPattern& catalog,
                                           const FormDescription& form, std::string_view typed,
                                           std::string_view nameField, LookupVariant variant,
                                           bool onlyWhenNotEmpty = false);
// The same with the catalog's own search: `position` puts the catalog, in its key order, on the
// row found (Found) or on the row the list opens on (OpenList), or leaves the field empty.
using LookupPositioning = std::function<LookupOutcome(table::Table& catalog)>;
std::optional<LookupAnswer> runFieldLookup(const ProgramHost& host, CatalogPattern& catalog,
                                           const FormDescription& form,
                                           std::string_view nameField,
                                           const LookupPositioning& position);

// The field lookup of a form on a catalog opened for it alone (`open` given no table to borrow),
// with its program title; its opening failure is told in a note and leaves the field alone.
using LentCatalogOpener = std::function<Result<std::unique_ptr<CatalogPattern>>(
    const CatalogPlace&, Prompter&, table::Table*)>;
std::optional<LookupAnswer> lookUpCode(const ProgramHost& host, const LentCatalogOpener& open,
                                       const FormDescription& form, std::string_view nameField,
                                       const LookupPositioning& position);

// A catalog's maintenance program in the program frame: `open` opens it in the frame's month,
// its rows with a blank key are dropped, and its list runs until the user closes it.
using CatalogOpener = std::function<Result<std::unique_ptr<CatalogPattern>>(const CatalogPlace&)>;
void runCatalogProgram(const ProgramHost& host, const CatalogOpener& open,
                       const std::function<FormDescription(CatalogPattern&)>& form,
                       bool small = false);

// A catalog's own list in lookup mode over the caller's open table (`open` lends it to the
// catalog), with its add and edit keys and the tables their rules need; returns when the list
// closes, the chosen row current. `title` replaces the catalog's own when given, even blank.
void lookupModeBrowse(const ProgramHost& host, table::Table& catalog, const LentCatalogOpener& open,
                      const std::function<FormDescription(CatalogPattern&)>& form,
                      const std::optional<QString>& title = std::nullopt);

// The lookup-only lists: the selected customers (KHDM or KHTH) or goods groups in code order;
// Enter or Esc closes the list on the chosen row; nothing is added, edited or deleted.
void KH_DanhMuc_tracuu(const ProgramHost& host, table::Table& customers);
void NHOM_DanhMuc_tracuu(const ProgramHost& host, table::Table& groups);
// The items of a month range (NLTH) in code order, with each item's goods group.
void NL_DanhMuc_tracuu(const ProgramHost& host, table::Table& items);

// A lookup-only list over the caller's open table, in the order of `tag`, with `title` and
// `columns`: Enter or Esc closes it on the chosen row; nothing is added, edited or deleted.
void lookupOnlyList(const ProgramHost& host, table::Table& catalog, std::string_view tag,
                    const QString& title, const std::vector<CatalogColumn>& columns);

// The catalogs' lookup lists over the host's window and keys: the lookup-only customer list, and
// the chart of accounts, the goods groups, the activities and the departments in their lookup mode
// (with their add and edit keys), and the lookup-only goods groups and range items.
LookupLists catalogLookupLists(const ProgramHost& host);

// Registers each program under its name, to run with `host`.
// Requires: `host` and everything it refers to outlive the registry's use of them.
using HostProgram = void (*)(const ProgramHost&);
void registerHostPrograms(ProgramHost& host,
                          std::initializer_list<std::pair<const char*, HostProgram>> programs);

// Registers the maintenance programs above, the departments' (department_programs.h) and the settings
// form CauHinh under their names.
// Requires: `host` and everything it refers to outlive the registry's use of them.
void registerCatalogPrograms(ProgramHost& host);

}  // namespace quvel::shell::forms
