// The cash-flow activities (HOATDONG, one table for every month) as a catalog; an activity that
// a posting line of the working month carries can be neither renamed nor deleted.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell {

inline constexpr std::string_view kActivityAlias = "HD";

CatalogDefinition hoatdongDefinition();

// HOATDONG (lent by the caller when it holds it open) and the month's CTCT.
Result<std::unique_ptr<CatalogPattern>> openHoatdongCatalog(const CatalogPlace& place,
                                                            Prompter& prompter,
                                                            table::Table* lentActivities = nullptr);

}  // namespace quvel::shell
