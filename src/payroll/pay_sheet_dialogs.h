// The range dialogs of the month pay sheets ("Chän th«ng sè"): khoang_bp, a range of department
// codes of BOPHAN, and khoang_cv, a range of position codes of CHUCVU. Each is a values struct
// with its description beside it, asked of the host's one dialog service. A code box takes up to
// four characters in capitals; on leaving it, a code that begins with the typed text shows its
// name and the typed text stays the bound, any other text (a blank box too) opens the catalog's
// list (payroll/employee_code_box.h). The dialogs check nothing, so a bound may stay blank.
#pragma once

#include <filesystem>
#include <string>

#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::payroll {

// The width of the dialogs' code boxes (a department code is two wide, a position code four).
inline constexpr int kSheetCodeWidth = 4;

// The values as the dialog gives them back: the codes blank-padded to the box's width, the names
// beside them (stored bytes), btv true after "ChÊp nhËn" only.
struct KhoangBp {
    std::string mabophan1, mabophan2;
    std::string tenbophan1, tenbophan2;
    bool btv = false;
};

struct KhoangCv {
    std::string machucvu1, machucvu2;
    std::string tenchucvu1, tenchucvu2;
    bool btv = false;
};

// The catalogs the code boxes look up, in code order.
shell::LookupCatalog departmentCodes(const std::filesystem::path& dataFolder);
shell::LookupCatalog positionCodes(const std::filesystem::path& dataFolder);

// mabophan1, mabophan2.
shell::DialogDescription describe(KhoangBp& values, const shell::DialogPlace& place);
// machucvu1, machucvu2.
shell::DialogDescription describe(KhoangCv& values, const shell::DialogPlace& place);

}  // namespace quvel::payroll
