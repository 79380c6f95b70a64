// The range dialogs of the depreciation reports ("Chän th«ng sè"): khoang_bophan (departments),
// khoang_hoso1 and khoang_hoso (asset files of the working month's register), khoang_hoso_nt1
// and khoang_hoso_nt (asset files of the register gathered over a range of months, KHTSTH),
// khoang_matscd (asset codes), khoang_nhomts (asset groups), khoang_ppkh (methods),
// khoang_nhom1_nt (goods groups and the items of a month range, NLTH) and khoang_thang_hoso (a
// month range and one file). Each is a values struct with its description beside it, asked of
// the host's one dialog service. A code field left blank or holding a code its catalog lacks
// opens the catalog's lookup list on the first code that begins with the typed text (no shorter
// beginnings are tried), else on the first row; the code chosen and its name come back. The
// dialogs check nothing: a bound may stay blank, a first bound may exceed the second.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "data/period.h"
#include "platform/base/status.h"
#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/dialogs/dialog_service.h"

namespace quvel::fixedassets {

inline constexpr int kDepartmentWidth = 2;
inline constexpr int kAssetGroupWidth = 2;
inline constexpr int kAssetCodeWidth = 15;
inline constexpr int kMethodWidth = 2;
inline constexpr int kAssetFileWidth = 4;

// The report kinds of khoang_hoso_nt, in the drop-down's order.
inline constexpr const char* kDepreciationTableKind = "BANG KHAU HAO";
inline constexpr const char* kAllocation142Kind = "BANG PHAN BO 142";
inline constexpr const char* kAllocation242Kind = "BANG PHAN BO 242";

// The values as the dialogs give them back: codes blank-padded to their widths, the names shown
// beside them (stored bytes, blank until their code field is left), btv true after "ChÊp nhËn"
// only. A caller sets the bounds it starts from (primeBounds) and leaves the names blank.
struct KhoangBophan {
    std::string mabophan1, mabophan2;  // BOPHAN, two digits
    std::string manhom1, manhom2;      // NHOMTSDM, two digits
    std::string tenbophan1, tenbophan2, tennhom1, tennhom2;
    bool btv = false;
};

// Asset files of the working month's register, whether fully depreciated files are taken in
// ("C" upper case only), asset groups.
struct KhoangHoso1 {
    std::string mahoso1, mahoso2;  // four digits
    std::string tatca;             // one character
    std::string manhom1, manhom2;
    std::string tennhom1, tennhom2;
    bool btv = false;
};

struct KhoangHoso {
    std::string mahoso1, mahoso2;
    std::string manhom1, manhom2;
    std::string tennhom1, tennhom2;
    bool btv = false;
};

// One file of KHTSTH; mahoso2 is the caller's and is not shown.
struct KhoangHosoNt1 {
    std::string mahoso1, mahoso2;
    bool btv = false;
};

// Files of KHTSTH, asset groups, the report kind (one of the three kinds above; another value,
// blank included, is shown as it stands).
struct KhoangHosoNt {
    std::string mahoso1, mahoso2;
    std::string manhom1, manhom2;
    std::string loaibc1;
    std::string tennhom1, tennhom2;
    bool btv = false;
};

struct KhoangMatscd {
    std::string matscd1, matscd2;  // TSCD, up to 15 characters, upper case
    std::string manhom1, manhom2;
    std::string tentscd1, tentscd2, tennhom1, tennhom2;
    bool btv = false;
};

struct KhoangNhomts {
    std::string manhom1, manhom2;
    std::string tennhom1, tennhom2;
    bool btv = false;
};

struct KhoangPpkh {
    std::string mappkh1, mappkh2;  // PPKH, two digits
    std::string manhom1, manhom2;
    std::string tenppkh1, tenppkh2, tennhom1, tennhom2;
    bool btv = false;
};

// Goods groups of NHOMDM (two digits typed; a longer code only from the list) and items of NLTH
// (up to 15 characters, upper case).
struct KhoangNhom1Nt {
    std::string manhom1, manhom2;
    std::string masp1, masp2;
    std::string tennhom1, tennhom2, tensp1, tensp2;
    bool btv = false;
};

// A month range (months of two digits, years of four, unchecked) and one file of the working
// month's register.
struct KhoangThangHoso {
    std::string th1, nm1, th2, nm2;
    std::string mahoso1;
    bool btv = false;
};

// The word shown beside tatca: "Coù" (VNI) for an upper-case "C", "Khoâng" for anything else.
std::string fullyDepreciatedWord(std::string_view tatca);
// Whether tatca takes the fully depreciated files in, by the same test.
bool takesFullyDepreciated(std::string_view tatca);

// The catalogs the code fields look up, each in its code order (short lookup).
shell::LookupCatalog departmentCatalog(const std::filesystem::path& dataFolder);
shell::LookupCatalog assetGroupCatalog(const std::filesystem::path& dataFolder);
shell::LookupCatalog assetCodeCatalog(const std::filesystem::path& dataFolder);
shell::LookupCatalog methodCatalog(const std::filesystem::path& dataFolder);
// The working month's register KHTS + MMYYYY, and the gathered register KHTSTH: no names.
shell::LookupCatalog monthAssetFileCatalog(const std::filesystem::path& dataFolder,
                                           data::Period month);
shell::LookupCatalog rangeAssetFileCatalog(const std::filesystem::path& dataFolder);
shell::LookupCatalog goodsGroupLookupCatalog(const std::filesystem::path& dataFolder);
shell::LookupCatalog rangeItemLookupCatalog(const std::filesystem::path& dataFolder);

// Sets `first` and `last` to the first and the last code of `catalog` in its code order,
// blank-padded, rows without a code passed over; both blank for an empty or missing table. A table that cannot be read is
// returned and leaves both as they were.
Status primeBounds(const shell::LookupCatalog& catalog, std::string& first, std::string& last);

// Where a dialog's values keep the report's key range.
template <class Values>
struct KeyBounds {
    std::string Values::*from;
    std::string Values::*to;
};

// Asks the dialog of `Values` with btv set false first: the values as the user accepted them,
// none after "Hñy bá", Esc or the window's close box.
template <class Values>
std::optional<Values> askRange(shell::DialogService& dialogs, Values values) {
    values.btv = false;
    Values chosen = dialogs.ask(std::move(values));
    if (!chosen.btv) return std::nullopt;
    return chosen;
}

// mabophan1, mabophan2, manhom1, manhom2.
shell::DialogDescription describe(KhoangBophan& values, const shell::DialogPlace& place);
// mahoso1, mahoso2 (KHTS of the working month), tatca, manhom1, manhom2.
shell::DialogDescription describe(KhoangHoso1& values, const shell::DialogPlace& place);
// mahoso1, mahoso2 (KHTS of the working month), manhom1, manhom2.
shell::DialogDescription describe(KhoangHoso& values, const shell::DialogPlace& place);
// mahoso1 (KHTSTH).
shell::DialogDescription describe(KhoangHosoNt1& values, const shell::DialogPlace& place);
// mahoso1, mahoso2 (KHTSTH), manhom1, manhom2, loaibc1.
shell::DialogDescription describe(KhoangHosoNt& values, const shell::DialogPlace& place);
// matscd1, matscd2, manhom1, manhom2.
shell::DialogDescription describe(KhoangMatscd& values, const shell::DialogPlace& place);
// manhom1, manhom2.
shell::DialogDescription describe(KhoangNhomts& values, const shell::DialogPlace& place);
// mappkh1, mappkh2, manhom1, manhom2.
shell::DialogDescription describe(KhoangPpkh& values, const shell::DialogPlace& place);
// manhom1, manhom2 (NHOMDM), masp1, masp2 (NLTH).
shell::DialogDescription describe(KhoangNhom1Nt& values, const shell::DialogPlace& place);
// th1, nm1, th2, nm2, mahoso1 (KHTS of the working month).
shell::DialogDescription describe(KhoangThangHoso& values, const shell::DialogPlace& place);

}  // namespace quvel::fixedassets
