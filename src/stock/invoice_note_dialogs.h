// The dialogs of the stock notes made from the goods invoices ("Chän th«ng sè"): khoang_nd, the
// debit and credit accounts and the reason tao_noidung writes on every sales invoice of the month,
// and khoang_nhom1_inhd, the group range (and the item range, which the builders show but do not
// use) of taophieunk_tudong and taophieuxk_tudong. Each is a values struct with its description
// beside it; btv is true after OK.
#pragma once

#include <string>

#include "shell/dialogs/dialog_description.h"

namespace quvel::stock {

// The notes' account fields hold 8 characters; an invoice's account longer than that is refused.
inline constexpr int kNoteAccountWidth = 8;

struct KhoangNd {
    std::string no1, co1;  // text 16
    std::string nd1;       // text 35
    bool btv = false;
};

struct KhoangNhom1Inhd {
    std::string manhom1, manhom2;  // mask "99"
    std::string masp1, masp2;      // text 15, upper case
    std::string tensp1, tensp2;    // the item names shown beside the codes
    bool btv = false;
};

// The message of an account longer than the notes hold (VNI).
const std::string& accountTooLongNote();

// no1, co1, nd1; OK refuses an account whose text without blanks is longer than 8 characters.
shell::DialogDescription describe(KhoangNd& values, const shell::DialogPlace& place);
// manhom1, manhom2 (NHOMDM_HH), masp1, masp2 (the working month's NLDM).
shell::DialogDescription describe(KhoangNhom1Inhd& values, const shell::DialogPlace& place);

}  // namespace quvel::stock
