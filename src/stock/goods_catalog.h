// The goods view of the month's item catalog (NLDM), the invoices' side of the same rows: code,
// group, VAT rate, name, unit, opening quantity, sale price, sale value and the date of the last
// update. It shares the stock-side catalog's tests (the group, and an item that any note line or
// invoice line of the month carries is neither deleted nor re-coded) but tests a changed code for
// a duplicate before its lines, shows a fixed title whoever opens it, and starts a new item as a
// copy of the current row's code, name, group and unit.
#pragma once

#include <memory>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::stock {

shell::CatalogDefinition goodsDefinition(const shell::CatalogPlace& place);

// The month's NLDM, or the caller's open one when it lends it (the invoices' item picker).
Result<std::unique_ptr<shell::CatalogPattern>> openGoodsCatalog(const shell::CatalogPlace& place,
                                                                 Prompter& prompter,
                                                                 table::Table* lentItems = nullptr);

}  // namespace quvel::stock
