// The month's item catalog (NLDM) as a catalog: materials, products and goods with their opening
// quantity, unit cost and value. An item that any receipt or issue note line (NLNK, NLXK) or any
// purchase or sales invoice line (NKCT, XKCT) of the month carries is neither deleted nor
// re-coded, the lines' own tables read at the test; a changed code is tested for its lines before
// it is tested for a duplicate. An item's group is blank or a group of NHOMDM_HH: the month roll
// would carry no quantity for an unknown one. The goods view (goods_catalog.h) makes the same
// tests on the same rows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::stock {

inline constexpr std::string_view kItemAlias = "NL";

shell::CatalogDefinition itemDefinition(const shell::CatalogPlace& place);

// The tests both views of the catalog make. The in-use test of a code: "Maõ haøng ñaõ nhaäp kho"
// when a receipt note line or a purchase invoice line carries it, else "Maõ haøng ñaõ xuaát kho"
// when an issue note line or a sales invoice line does. The group test of an item's variables.
shell::CatalogNote itemInUse(const shell::CatalogPlace& place, const shell::CatalogKey& key);
shell::CatalogNote itemGroupRefusal(const shell::CatalogPlace& place,
                                    const shell::RecordVariables& item);

// The month's NLDM (or the caller's lent one) seen through `definition`: this catalog's or
// another view of the same rows.
Result<std::unique_ptr<shell::CatalogPattern>> openItemView(shell::CatalogDefinition definition,
                                                             const shell::CatalogPlace& place,
                                                             Prompter& prompter,
                                                             table::Table* lentItems = nullptr);

// The month's NLDM, or the caller's open one when it lends it (a lookup list).
Result<std::unique_ptr<shell::CatalogPattern>> openItemCatalog(const shell::CatalogPlace& place,
                                                                Prompter& prompter,
                                                                table::Table* lentItems = nullptr);

// The name of group `code` in NHOMDM_HH (stored bytes, trailing blanks off); nothing when the
// code is blank or no group's, or the groups cannot be read.
std::optional<std::string> stockGroupName(const shell::CatalogPlace& place, std::string_view code);

}  // namespace quvel::stock
