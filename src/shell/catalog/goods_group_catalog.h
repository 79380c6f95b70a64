// The goods and service groups (NHOMDM, one table for every month) as a catalog; a group that
// the working month's purchase or sales invoice lines use can be neither renamed nor deleted.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell {

inline constexpr std::string_view kGoodsGroupAlias = "nhom";

CatalogDefinition nhomDefinition();

// NHOMDM (lent by the caller when it holds it open) and the month's HDDV and HDDR.
Result<std::unique_ptr<CatalogPattern>> openNhomCatalog(const CatalogPlace& place,
                                                        Prompter& prompter,
                                                        table::Table* lentGroups = nullptr);

}  // namespace quvel::shell
