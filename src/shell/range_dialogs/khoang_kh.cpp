/*
 * Describes two customer lookups that share their fields and code width and differ in the table
 * file and its layout.
 */
#include "shell/range_dialogs/khoang_kh.h"

#include "data/customer_tables.h"
#include "platform/table/table.h"

namespace quvel::shell {

LookupCatalog workingMonthCustomers(const std::filesystem::path& dataFolder, data::Period month) {
    return {data::periodFile(dataFolder, "KHDM", month), &data::customerLayout(), "makh", "makh",
            "tenkh", kCustomerCodeWidth, LookupVariant::Short};
}

// KHTH.DBF has no month in its name, so the data folder alone is enough to find it.
LookupCatalog monthRangeCustomers(const std::filesystem::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "KHTH.DBF"), &data::customerRangeLayout(), "makh",
            "makh", "tenkh", kCustomerCodeWidth, LookupVariant::Short};
}

}  // namespace quvel::shell
