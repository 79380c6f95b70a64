// The three customer dialogs: khoang_ngay_1tk (a date range and one customer of the working
// month), khoang_kh_nt (a range of customers of the month-range table KHTH) and khoang_01kh_nt
// (one customer of KHTH). Their code fields use the short lookup; the name boxes (Tensp1,
// Tensp2) only show the name of the code found or chosen.
#pragma once

#include <filesystem>
#include <string>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::shell {

inline constexpr int kCustomerCodeWidth = 15;

struct KhoangNgay1tk {
    Date ngay1, ngay2;
    std::string makh1;   // text 15
    std::string Tensp1;  // shown only
    bool btv = false;
};

struct KhoangKhNt {
    std::string makh1, makh2;  // text 15
    std::string Tensp1, Tensp2;
    bool btv = false;
};

struct Khoang01KhNt {
    std::string makh1;
    std::string Tensp1;
    bool btv = false;
};

// The start of a customer range from the last one kept in the settings (tumakh, denmakh), btv
// false, and its write-back after OK.
Result<KhoangKhNt> khoangKhNtFromSettings(const std::filesystem::path& dataFolder);
Status saveKhoangKhNt(const std::filesystem::path& dataFolder, const KhoangKhNt& range);

// The working month's KHDM, and the month-range table KHTH of the data folder, as the lookups
// of these dialogs see them (tag makh, short lookup).
LookupCatalog workingMonthCustomers(const std::filesystem::path& dataFolder, data::Period month);
LookupCatalog monthRangeCustomers(const std::filesystem::path& dataFolder);

// ngay1, ngay2, makh1 (the working month's customers).
DialogDescription describe(KhoangNgay1tk& values, const DialogPlace& place);
// makh1, makh2 (KHTH).
DialogDescription describe(KhoangKhNt& values, const DialogPlace& place);
// makh1 (KHTH).
DialogDescription describe(Khoang01KhNt& values, const DialogPlace& place);

}  // namespace quvel::shell
