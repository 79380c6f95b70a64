// The three dialogs of the month-end closing as their programs call them ("Chän th«ng sè"):
// khoang_ngay_kc (the closing date and the two family switches), khoang_huy_kc (the switches
// alone) and khoang_so2 (the kind, the number range and the shift of the number shift). Each
// takes the values its caller filled (btv false) and gives them back as the user left them, btv
// true after OK and false after Cancel or Esc. The Qt forms implement it for the program
// (closing/forms), tests answer from a script, the headless runner from its FIELD=VALUE answers
// by the variables' names (rangeVariables below).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "shell/reports/range_variables.h"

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

class ClosingDialogs {
  public:
    virtual ~ClosingDialogs() = default;

    virtual KhoangNgayKc khoang_ngay_kc(KhoangNgayKc values) = 0;
    virtual KhoangHuyKc khoang_huy_kc(KhoangHuyKc values) = 0;
    virtual KhoangSo2 khoang_so2(KhoangSo2 values) = 0;
};

// ngay1, loaikc1, loaikc2.
std::vector<shell::RangeVariable> rangeVariables(KhoangNgayKc& values, const shell::RangePlace&);
// loaikc1, loaikc2.
std::vector<shell::RangeVariable> rangeVariables(KhoangHuyKc& values, const shell::RangePlace&);
// loaict1, sophieu1, sophieu2, tang_giam.
std::vector<shell::RangeVariable> rangeVariables(KhoangSo2& values, const shell::RangePlace&);

// The word a family switch's box shows: "Coù" for "C", "Khoâng" otherwise (VNI).
std::string switchWord(std::string_view flag);
// Whether a switch says yes.
bool switchedOn(std::string_view flag);

}  // namespace quvel::closing
