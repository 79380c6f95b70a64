// The range dialogs as procedures call them: each takes the values its caller filled (btv
// included, which callers set to false first) and gives them back as the user left them, with
// btv true after OK and false after Cancel or Esc; closing the window by its box gives btv back
// unchanged. The Qt forms implement it for the program; tests answer from a script.
#pragma once

#include "shell/reports/khoang_catalog.h"
#include "shell/reports/khoang_kh.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/khoang_thang.h"

namespace quvel::shell {

class RangeDialogs {
public:
    virtual ~RangeDialogs() = default;

    virtual KhoangThang khoang_thang(KhoangThang values) = 0;
    virtual KhoangNgay khoang_ngay(KhoangNgay values) = 0;
    virtual KhoangNgay1tk khoang_ngay_1tk(KhoangNgay1tk values) = 0;
    virtual KhoangKhNt khoang_kh_nt(KhoangKhNt values) = 0;
    virtual Khoang01KhNt khoang_01kh_nt(Khoang01KhNt values) = 0;

    virtual KhoangKh1 khoang_kh1(KhoangKh1 values) = 0;
    virtual KhoangTk1 khoang_tk1(KhoangTk1 values) = 0;
    virtual KhoangNhom khoang_nhom(KhoangNhom values) = 0;
};

}  // namespace quvel::shell
