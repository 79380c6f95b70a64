/*
 * Describes the customer range dialogs, defines the customer catalogs they look codes up in, and
 * keeps the last customer range in the settings. The working-month catalog is a file chosen by
 * period, while the month-range catalog is one table per data folder. The describe overloads pass
 * references into the caller's struct, including the string for the shown name.
 */
#include "shell/reports/khoang_kh.h"

#include "data/customer_tables.h"
#include "platform/table/table.h"
#include "shell/reports/range_settings.h"
#include "platform/text/literal.h"
#include "shell/reports/khoang_ngay.h"

namespace quvel::shell {

// The first setting that cannot be read ends the call with its status, so a half-filled range is
// never returned. The names stay empty, as only codes are stored.
Result<KhoangKhNt> khoangKhNtFromSettings(const std::filesystem::path& dataFolder) {
    auto from = readSettingText(dataFolder, "tumakh");
    if (!from) return from.status();
    auto to = readSettingText(dataFolder, "denmakh");
    if (!to) return to.status();
    KhoangKhNt range;
    range.makh1 = *from;
    range.makh2 = *to;
    return range;
}

// Only the two codes are written, under the keys khoangKhNtFromSettings reads. The names and btv
// are not kept.
Status saveKhoangKhNt(const std::filesystem::path& dataFolder, const KhoangKhNt& range) {
    return writeSettings(dataFolder, {{"tumakh", range.makh1}, {"denmakh", range.makh2}});
}

// The month selects the KHDM file, so the same code can be found in one month and be absent in
// another.
LookupCatalog workingMonthCustomers(const std::filesystem::path& dataFolder, data::Period month) {
    return {data::periodFile(dataFolder, "KHDM", month), &data::customerLayout(), "makh", "makh",
            "tenkh", kCustomerCodeWidth, LookupVariant::Short};
}

LookupCatalog monthRangeCustomers(const std::filesystem::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "KHTH.DBF"), &data::customerRangeLayout(), "makh",
            "makh", "tenkh", kCustomerCodeWidth, LookupVariant::Short};
}

namespace {

// Passes shownName on to codeField so that the name has a place in the values struct. The two-code
// dialogs in khoang_catalog.cpp pass none, as their structs have no name members.
DialogField customerField(const char* name, std::string& value, const LookupCatalog& catalog,
                          std::string* shownName, std::string label, text::Code labelCode,
                          const char* nameBox) {
    return shownAs(codeField(name, value, catalog, shownName), std::move(label), labelCode,
                   &LookupLists::customers, nameBox);
}

}  // namespace

// The date fields come from the khoang_ngay helpers, so their names and labels match the plain
// date dialog. Their labels are TCVN3 while the customer label is VNI, which is why each field
// carries its own label code.
DialogDescription describe(KhoangNgay1tk& values, const DialogPlace& place) {
    return dialog("khoang_ngay_1tk",
                  {fromDateField(values.ngay1), toDateField(values.ngay2),
                   customerField("makh1", values.makh1,
                                 workingMonthCustomers(place.dataFolder, place.month),
                                 &values.Tensp1, text::vni("Maõ khaùch haøng:"), text::Code::Vni,
                                 "Tensp1")});
}

DialogDescription describe(KhoangKhNt& values, const DialogPlace& place) {
    // Built once and used for both fields, so the two ends refer to the same table.
    const LookupCatalog customers = monthRangeCustomers(place.dataFolder);
    return dialog("khoang_kh_nt",
                  {customerField("makh1", values.makh1, customers, &values.Tensp1,
                                 text::tcvn3("Tõ m· kh¸ch hµng:"), text::Code::Tcvn3, "Tensp1"),
                   customerField("makh2", values.makh2, customers, &values.Tensp2,
                                 text::tcvn3("§Õn m· kh¸ch hµng:"), text::Code::Tcvn3, "Tensp2")});
}

DialogDescription describe(Khoang01KhNt& values, const DialogPlace& place) {
    return dialog("khoang_01kh_nt",
                  {customerField("makh1", values.makh1, monthRangeCustomers(place.dataFolder),
                                 &values.Tensp1, text::tcvn3("M· kh¸ch hµng:"), text::Code::Tcvn3,
                                 "Tensp1")});
}

}  // namespace quvel::shell
