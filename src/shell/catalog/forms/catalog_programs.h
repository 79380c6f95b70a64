// The catalog programs of the program, each the catalog pattern run with its own parameters:
// the maintenance programs the launch screens and menus start by name, the lists in lookup mode
// that other forms open on a code field, the lookup-only lists, and the registration of all of
// them in the command registry.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string_view>

#include "shell/catalog/catalog_lookup.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/catalog/forms/catalog_host.h"

namespace quvel::table {
class Table;
}

namespace quvel::shell::forms {

class CatalogList;
class MainWindow;

// The maintenance programs.
void taikhoan_danhmuc(const CatalogHost& host);
void KH_danhmuc(const CatalogHost& host);
void KH_ghichu(const CatalogHost& host);
void nhom_danhmuc(const CatalogHost& host);
void hoatdong_danhmuc(const CatalogHost& host);
void buttoan_danhmuc(const CatalogHost& host);
void giupdo(const CatalogHost& host);

// X_Browse of a catalog: its list over the catalog's table, with F2 and F3 (and F8 in
// maintenance mode, Enter closing it in lookup mode). The caller styles it and waits (wait()).
// `title` (shown) replaces the catalog's own; `small` opens the smaller browse window.
std::unique_ptr<CatalogList> X_Browse(const CatalogHost& host, CatalogPattern& catalog,
                                      const FormDescription& form, ListMode mode,
                                      const QString& title = {}, bool small = false);
// X_F3: the add or edit form over a copy of the current row, then the follow-up.
void X_F3(const CatalogHost& host, CatalogPattern& catalog, const FormDescription& form, EditMode mode,
          CatalogList* list);

// The forms of the catalogs.
FormDescription taikhoanForm();
FormDescription khForm();
FormDescription nhomForm();
FormDescription hoatdongForm();
FormDescription buttoanForm(const CatalogHost& host, CatalogPattern& accounts);
FormDescription mucForm();
FormDescription ghichuForm();

// The field lookup on a catalog open in `catalog`: an exact code is the answer; otherwise the
// catalog's list opens in lookup mode on the nearest row and the row current when it closes is
// the answer. Nothing when the field stays empty (only-when-not-empty) or the catalog is empty.
std::optional<LookupAnswer> runFieldLookup(const CatalogHost& host, CatalogPattern& catalog,
                                           const FormDescription& form, std::string_view typed,
                                           std::string_view nameField, LookupVariant variant,
                                           bool onlyWhenNotEmpty = false);

// The lookup-only lists: the selected customers (KHDM or KHTH) or goods groups in code order;
// Enter or Esc closes the list on the chosen row; nothing is added, edited or deleted.
void KH_DanhMuc_tracuu(const CatalogHost& host, table::Table& customers);
void NHOM_DanhMuc_tracuu(const CatalogHost& host, table::Table& groups);

// Registers the programs above and the settings form CauHinh under their names.
void registerCatalogCommands(const CatalogHost& host);
// The same for the running program: its lists open over the main window, with its key levels.
void registerCatalogCommands(ShellContext& context, MainWindow& mainWindow);

}  // namespace quvel::shell::forms
