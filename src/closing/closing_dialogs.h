// The three dialogs of the month-end closing ("Chän th«ng sè"), each a values struct with its
// description beside it: khoang_ngay_kc (the closing date and the two family switches),
// khoang_huy_kc (the switches alone) and khoang_so2 (the kind, the number range and the shift of
// the number shift). A program asks them of the host's dialog service
// (shell/dialogs/dialog_service.h) with the values it filled (btv false) and gets them back as
// the user left them, btv true after OK and false after Cancel or Esc.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/date.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::closing {

struct KhoangNgayKc {
    Date ngay1;                 // the closing date
    std::string loaikc1 = "C";  // business result, "C" or "K"
    std::string loaikc2 = "K";  // production cost
    bool btv = false;
};

struct KhoangHuyKc {
    std::string loaikc1 = "C";
    std::string loaikc2 = "K";
    bool btv = false;
};

struct KhoangSo2 {
    std::string loaict1 = "  ";                        // PT PC BC BN BT MT PK
    std::string sophieu1 = "    ", sophieu2 = "    ";  // the range, both included
    std::string tang_giam = "0";  // the signed shift as typed: at most four positions
    bool btv = false;
};

// ngay1, then the switches loaikc1 (word box txtKqkd) and loaikc2 (txtGtsx).
shell::DialogDescription describe(KhoangNgayKc& values, const shell::DialogPlace& place);
// loaikc1, loaikc2.
shell::DialogDescription describe(KhoangHuyKc& values, const shell::DialogPlace& place);
// loaict1 (the kind's name in txtLoai), sophieu1, sophieu2, tang_giam.
shell::DialogDescription describe(KhoangSo2& values, const shell::DialogPlace& place);

// The word a family switch's box shows: "Coù" for "C", "Khoâng" otherwise (VNI).
std::string switchWord(std::string_view flag);
// Whether a switch says yes.
bool switchedOn(std::string_view flag);

}  // namespace quvel::closing
