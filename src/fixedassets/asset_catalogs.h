// The three catalogs of the fixed assets beside the shared departments (shell/catalog): the asset
// groups (NHOMTSDM), the depreciation methods (PPKH) and the asset codes (TSCD), each one table
// for every month. A group that an asset code has keeps its code and is not deleted; a method or
// an asset code that the working month's register (KHTS) uses is not deleted, and a changed code
// is carried into that register, all or nothing, earlier and later months keeping the old one.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_lookup.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::fixedassets {

inline constexpr std::string_view kAssetGroupAlias = "nhomtsdm";
inline constexpr std::string_view kMethodAlias = "ppkh";
inline constexpr std::string_view kAssetCodeAlias = "tscd";

shell::CatalogDefinition assetGroupDefinition(const shell::CatalogPlace& place);
shell::CatalogDefinition methodDefinition(const shell::CatalogPlace& place);
shell::CatalogDefinition assetCodeDefinition(const shell::CatalogPlace& place);

// Each catalog's table, or the caller's open one when it lends it (a lookup list).
Result<std::unique_ptr<shell::CatalogPattern>> openAssetGroupCatalog(
    const shell::CatalogPlace& place, Prompter& prompter, table::Table* lent = nullptr);
Result<std::unique_ptr<shell::CatalogPattern>> openMethodCatalog(
    const shell::CatalogPlace& place, Prompter& prompter, table::Table* lent = nullptr);
Result<std::unique_ptr<shell::CatalogPattern>> openAssetCodeCatalog(
    const shell::CatalogPlace& place, Prompter& prompter, table::Table* lent = nullptr);

}  // namespace quvel::fixedassets
