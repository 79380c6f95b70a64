// The voucher register's dialog khoang_ngay1 and the caller's side of it: a date range and the
// seven kind switches ("C" on, anything else off), started from the last choice kept in the
// settings (tungay, denngay, pt, pc, bc, bn, bt, mt, pk) and written back after OK. Each switch
// is a "C"/"K" list that takes typed text, its word ("Coù"/"Khoâng") beside it once it is left.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::books {

struct KhoangNgay1 {
    Date ngay1, ngay2;
    std::string pt1, pc1, bc1, bn1, bt1, mt1, pk1;
    bool btv = false;  // true after OK
};

Result<KhoangNgay1> khoangNgay1FromSettings(const std::filesystem::path& dataFolder);
Status saveKhoangNgay1(const std::filesystem::path& dataFolder, const KhoangNgay1& values);

// ngay1, ngay2, then the seven switches pt1 ... pk1 with their word boxes txtPt ... txtPk.
shell::DialogDescription describe(KhoangNgay1& values, const shell::DialogPlace& place);

}  // namespace quvel::books
