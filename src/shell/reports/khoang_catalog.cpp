#include "shell/reports/khoang_catalog.h"

#include "data/account_table.h"
#include "data/catalog_tables.h"
#include "platform/table/table.h"

namespace quvel::shell {

LookupCatalog accountCatalog(const std::filesystem::path& dataFolder, data::Period month) {
    return {data::periodFile(dataFolder, "TK", month), &data::accountLayout(), "sotk", "sotk",
            "tentk", 8, LookupVariant::Full};
}

LookupCatalog goodsGroupCatalog(const std::filesystem::path& dataFolder) {
    return {table::resolveTableFile(dataFolder, "NHOMDM.DBF"), &data::goodsGroupLayout(), "manhom",
            "manhom", "tennhom", 15, LookupVariant::Full};
}

}  // namespace quvel::shell
