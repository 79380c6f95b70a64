// The departments (BOPHAN, one table for every month) as a catalog, shared by the fixed assets
// and payroll: the working month's asset register (KHTS) and employees (NV) name a department by
// its code. A department either of them uses is not deleted; a changed code is carried into both,
// all or nothing, and earlier and later months keep the old one. The department field of a form
// looks its code up whole, then by a part of it.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_lookup.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell {

inline constexpr std::string_view kDepartmentAlias = "bophan";

CatalogDefinition bophanDefinition(const CatalogPlace& place);

// BOPHAN, or the caller's open one when it lends it (a lookup list).
Result<std::unique_ptr<CatalogPattern>> openBophanCatalog(const CatalogPlace& place,
                                                          Prompter& prompter,
                                                          table::Table* lentDepartments = nullptr);

// A form's department field on leaving it: Found when `typed` is a department's code (not
// blank); otherwise OpenList, the departments standing on the first one in code order whose code
// holds the typed text, or on the first one. Requires: `departments` is in its MABOPHAN order.
LookupOutcome positionForDepartmentField(table::Table& departments, std::string_view typed);

}  // namespace quvel::shell
