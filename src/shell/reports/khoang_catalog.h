// The range dialogs of the catalog list reports: khoang_kh1 (customers of the working month,
// short lookup), khoang_tk1 (accounts of the working month, full lookup) and khoang_nhom (goods
// groups, full lookup; the grouped VAT lists use it too). khoang_kh1 looks codes up in
// workingMonthCustomers (khoang_kh.h). Each leaves the two ends and btv; it
// tests neither their order nor that they are filled.
#pragma once

#include <filesystem>
#include <string>

#include "data/period.h"
#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_description.h"

namespace quvel::shell {

struct KhoangKh1 {
    std::string makh1, makh2;  // text 15
    bool btv = false;
};

struct KhoangTk1 {
    std::string sotk1, sotk2;  // text 8
    bool btv = false;
};

struct KhoangNhom {
    std::string manhom1, manhom2;  // text 15
    bool btv = false;
};

LookupCatalog accountCatalog(const std::filesystem::path& dataFolder, data::Period month);
LookupCatalog goodsGroupCatalog(const std::filesystem::path& dataFolder);

// makh1, makh2 (the working month's customers).
DialogDescription describe(KhoangKh1& values, const DialogPlace& place);
// sotk1, sotk2 (the working month's chart).
DialogDescription describe(KhoangTk1& values, const DialogPlace& place);
// manhom1, manhom2 (the goods groups).
DialogDescription describe(KhoangNhom& values, const DialogPlace& place);

}  // namespace quvel::shell
