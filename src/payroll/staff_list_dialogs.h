// The small dialogs of the staff lists, each a values struct with its description beside it,
// asked of the host's one dialog service:
//   khoang_ngay2  "Chän th«ng sè": one date "Ñeán ngaøy" into ngay1 (the contracts ending before
//                 a date); KhoangNgay2Period is the same dialog asking a period, "Töø ngaøy" ngay1
//                 and "Ñeán ngaøy" ngay2 (the birthdays in a period).
//   khoang_nv4    "Chän th«ng sè": two employee code boxes "Töø maõ nhaân vieân" manv1 and "Ñeán
//                 maõ nhaân vieân" manv2 over the working month's NV, each with the employee's
//                 names beside it (a blank box opens the list on the first employee; a typed
//                 beginning of a code keeps the text and shows the names).
//   bc4           "Chon thong so": the same two code boxes labelled "Tõ m· nh©n viªn:" and
//                 "§Õn m· nh©n viªn:".
// The dialogs check nothing; btv is true after OK only.
#pragma once

#include <string>

#include "platform/base/date.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::table {
class Table;
}

namespace quvel::payroll {

struct KhoangNgay2 {
    Date ngay1;
    bool btv = false;
};

struct KhoangNgay2Period {
    Date ngay1, ngay2;
    bool btv = false;
};

struct KhoangNv4 {
    std::string manv1, manv2;    // upper case, up to 12, as typed or chosen from the list
    std::string tennv1, tennv2;  // the names shown beside them (stored bytes)
    bool btv = false;
    // The caller's open NV in code order, which the code boxes look up; null for the working
    // month's NV of the dialog's place, opened for each lookup.
    table::Table* employees = nullptr;
};

// The same values under bc4's own description.
struct Bc4 : KhoangNv4 {};

// ngay1.
shell::DialogDescription describe(KhoangNgay2& values, const shell::DialogPlace& place);
// ngay1, ngay2.
shell::DialogDescription describe(KhoangNgay2Period& values, const shell::DialogPlace& place);
// manv1 (name box txtTennv1), manv2 (txtTennv2).
shell::DialogDescription describe(KhoangNv4& values, const shell::DialogPlace& place);
shell::DialogDescription describe(Bc4& values, const shell::DialogPlace& place);

}  // namespace quvel::payroll
