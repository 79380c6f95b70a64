// The two dialogs over stock note numbers ("Chän th«ng sè"): khoang_pnx, the kind of note, the
// range and the shift of the renumbering, and khoang_so1, the range of the bulk print. Each is a
// values struct with its description beside it, asked of the host's one dialog service, which
// gives it back as the user left it, btv true after OK and false after Cancel or Esc.
#pragma once

#include <string>
#include <string_view>

#include "shell/dialogs/dialog_description.h"
#include "stock/note_side.h"

namespace quvel::stock {

inline constexpr int kNoteNumberWidth = 4;

struct KhoangPnx {
    std::string loaipnx1 = "phieuxuat";  // "phieunhap" (NLNK) or "phieuxuat" (NLXK)
    std::string sophieu1, sophieu2;      // the range, both included, four digits
    std::string tang_giam = "0";         // the signed shift as typed, at most four positions
    bool btv = false;
};

struct KhoangSo1 {
    std::string sophieu1, sophieu2;  // four digits each
    bool btv = false;
};

// The side loaipnx1 names, trailing blanks ignored; nothing for any other text.
std::optional<NoteSide> renumberedSide(std::string_view loaipnx1);

// loaipnx1 (its word in txtLoai once the list is left: "Phieáu nhaäp" or "Phieáu xuaát"),
// sophieu1, sophieu2, tang_giam.
shell::DialogDescription describe(KhoangPnx& values, const shell::DialogPlace& place);
// sophieu1, sophieu2; leaving the to-number lower than the from-number (as text) warns "Soá
// khoâng hôïp leä!" and lets it stand (no note then matches).
shell::DialogDescription describe(KhoangSo1& values, const shell::DialogPlace& place);

}  // namespace quvel::stock
