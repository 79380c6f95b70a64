// The goods groups of the stock side (NHOMDM_HH, one table for every month) as a catalog. Each
// group says whether its items carry their quantity into the next month (maxl "C" or "K"). A
// group that the working month's items carry keeps its code; one that its items or its purchase
// or sales invoice lines carry is not deleted. Re-coding a group that only invoice lines carry
// is allowed: the items are what the month roll reads.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_lookup.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::stock {

inline constexpr std::string_view kStockGroupAlias = "nhom";

shell::CatalogDefinition stockGroupDefinition(const shell::CatalogPlace& place);

// NHOMDM_HH, or the caller's open one when it lends it.
Result<std::unique_ptr<shell::CatalogPattern>> openStockGroupCatalog(
    const shell::CatalogPlace& place, Prompter& prompter, table::Table* lentGroups = nullptr);

// The item form's group field on leaving it: Found when `typed` is a group's code (not blank);
// otherwise OpenList, the groups standing on the first group in code order whose code contains
// the typed text without its blanks, or on the first group, for the group list to open there.
// Requires: `groups` is in its MANHOM order.
shell::LookupOutcome positionForGroupField(table::Table& groups, std::string_view typed);

}  // namespace quvel::stock
