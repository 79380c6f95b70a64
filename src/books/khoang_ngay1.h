// The voucher register's dialog khoang_ngay1 and the caller's side of it: a date range and the
// seven kind switches ("C" on, anything else off), started from the last choice kept in the
// settings (tungay, denngay, pt, pc, bc, bn, bt, mt, pk) and written back after OK.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "shell/reports/range_variables.h"

namespace quvel::books {

struct KhoangNgay1 {
    Date ngay1, ngay2;
    std::string pt1, pc1, bc1, bn1, bt1, mt1, pk1;
    bool btv = false;  // true after OK
};

// The dialog, implemented by a form in the program and by scripted dialogs in the tests.
class RegisterDialogs {
  public:
    virtual ~RegisterDialogs() = default;
    virtual KhoangNgay1 khoang_ngay1(KhoangNgay1 values) = 0;
};

Result<KhoangNgay1> khoangNgay1FromSettings(const std::filesystem::path& dataFolder);
Status saveKhoangNgay1(const std::filesystem::path& dataFolder, const KhoangNgay1& values);

// The dialog's variables by their names: ngay1, ngay2, then the seven switches pt1 ... pk1.
std::vector<shell::RangeVariable> rangeVariables(KhoangNgay1& values, const shell::RangePlace& place);

}  // namespace quvel::books
