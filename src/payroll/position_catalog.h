// The position catalog (CHUCVU, one table for every month): the positions that the employees'
// position code machucvu points to. A position held by an employee of the working month is not
// deleted; a changed code is carried into the working month's employees (NV), and other months
// keep the old one.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_lookup.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::payroll {

inline constexpr std::string_view kPositionAlias = "cv";

shell::CatalogDefinition chucvuDefinition(const shell::CatalogPlace& place);

// CHUCVU, or the caller's open one when it lends it (a lookup list).
Result<std::unique_ptr<shell::CatalogPattern>> openChucvuCatalog(
    const shell::CatalogPlace& place, Prompter& prompter, table::Table* lentPositions = nullptr);

}  // namespace quvel::payroll
