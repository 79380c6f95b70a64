// The standard entries (BUTTOAN_DM, one table for every month) as a catalog: debit/credit account
// pairs with a default description, at most one row per pair, kept in pair order. A pair that a
// posting line of the working month uses can be neither changed nor deleted.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell {

inline constexpr std::string_view kStandardEntryAlias = "bt";

CatalogDefinition buttoanDefinition();

// BUTTOAN_DM and the month's CTCT.
Result<std::unique_ptr<CatalogPattern>> openButtoanCatalog(const CatalogPlace& place,
                                                           Prompter& prompter);

}  // namespace quvel::shell
