#include "shell/reports/khoang_kh.h"

#include "data/customer_tables.h"
#include "platform/table/table.h"
#include "shell/reports/range_settings.h"

namespace quvel::shell {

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

Status saveKhoangKhNt(const std::filesystem::path& dataFolder, const KhoangKhNt& range) {
    return writeSettings(dataFolder, {{"tumakh", range.makh1}, {"denmakh", range.makh2}});
}

LookupCatalog workingMonthCustomers(const std::filesystem::path& dataFolder, data::Period month) {
    return {data::periodFile(dataFolder, "KHDM", month), &data::customerLayout(), "makh", "makh",
            "tenkh", kCustomerCodeWidth, LookupVariant::Short};
}

LookupCatalog monthRangeCustomers(const std::filesystem::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "KHTH.DBF"), &data::customerRangeLayout(), "makh",
            "makh", "tenkh", kCustomerCodeWidth, LookupVariant::Short};
}

}  // namespace quvel::shell
