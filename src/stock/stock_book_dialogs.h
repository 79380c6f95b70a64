// The three dialogs of the stock books ("Chän th«ng sè"): khoang_nl1 (an item range over the
// working month's catalog NLDM and a group range over NHOMDM_HH), khoang_nl1_nt (the same over
// the range's item table NLTH) and khoang_tg (a range of months). Each is a values struct with
// its description beside it, asked of the host's one dialog service through askStockDialog,
// which gives these dialogs' own btv: true when the run is to end.
#pragma once

#include <filesystem>
#include <string>

#include "data/period.h"
#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/dialogs/dialog_service.h"

namespace quvel::stock {

inline constexpr int kItemCodeWidth = 15;
inline constexpr int kGroupCodeWidth = 2;

// The values of the two item-range dialogs. `btv` is the dialog service's flag (true after OK);
// askStockDialog turns it into the stock dialogs' own.
struct KhoangNl1 {
    std::string masp1, masp2;      // text 15, upper case
    std::string manhom1, manhom2;  // mask "99"
    std::string tensp1, tensp2;    // the item names shown beside the codes
    bool btv = false;
};

struct KhoangNl1Nt {
    std::string masp1, masp2;
    std::string manhom1, manhom2;
    std::string tensp1, tensp2;
    bool btv = false;
};

struct KhoangTg {
    std::string th1, nm1;  // mask "99" and "9999"
    std::string th2, nm2;
    bool btv = false;
};

// What a stock dialog gave back: its values as the user left them, and btv as the stock books
// read it, true after Cancel or Esc (the run ends), false after OK and after the window was
// closed by its box (the run goes on, as with the caller's btv set false before the dialog).
template <class Values>
struct StockDialogAnswer {
    Values values;
    bool btv = false;
};

template <class Values>
StockDialogAnswer<Values> askStockDialog(shell::DialogService& dialogs, Values values) {
    values.btv = true;  // the service leaves it so unless the dialog is cancelled
    Values chosen = dialogs.ask(std::move(values));
    const bool cancelled = !chosen.btv;
    return {std::move(chosen), cancelled};
}

// The lookups of the code fields: the working month's NLDM, the range's NLTH (both tag MASP,
// key masp, names tensp) and the goods groups NHOMDM_HH (tag MANHOM, names tennhom).
shell::LookupCatalog monthItemCatalog(const std::filesystem::path& dataFolder, data::Period month);
shell::LookupCatalog rangeItemCatalog(const std::filesystem::path& dataFolder);
shell::LookupCatalog stockGroupCatalog(const std::filesystem::path& dataFolder);

// An item code field over `items` (typed in upper case, the items' lookup list, its name in
// `shown` and in the box `nameBox`; the label in TCVN3) and a group code field over the goods
// groups (digits only, the groups' lookup list; the label in VNI).
shell::DialogField itemCodeField(const char* name, std::string& code, std::string& shown,
                                const shell::LookupCatalog& items, std::string label,
                                const char* nameBox);
shell::DialogField groupCodeField(const char* name, std::string& code,
                                  const shell::LookupCatalog& groups, std::string label,
                                  const char* nameBox);

// masp1, masp2 (NLDM of the working month), manhom1, manhom2.
shell::DialogDescription describe(KhoangNl1& values, const shell::DialogPlace& place);
// masp1, masp2 (NLTH), manhom1, manhom2.
shell::DialogDescription describe(KhoangNl1Nt& values, const shell::DialogPlace& place);
// th1, nm1, th2, nm2.
shell::DialogDescription describe(KhoangTg& values, const shell::DialogPlace& place);

}  // namespace quvel::stock
