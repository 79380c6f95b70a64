// The customers and suppliers of the working month (KHDM) as a catalog, and the re-derivation of
// the chart's receivable and payable openings from the customers' openings that follows every
// change. A customer code that any part of the month's vouchers uses (header, posting line or
// invoice line) can be neither renamed nor deleted, since those rows would name a missing code.
#pragma once

#include <memory>
#include <string_view>

#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell {

inline constexpr std::string_view kCustomerAlias = "KH";
inline constexpr std::string_view kSettingsAlias = "bienchung";

CatalogDefinition khDefinition();

// The working month's KHDM (lent by the caller when it holds it open), TK, the settings and
// the month's voucher tables.
Result<std::unique_ptr<CatalogPattern>> openKhCatalog(const CatalogPlace& place,
                                                      Prompter& prompter,
                                                      table::Table* lentCustomers = nullptr);

// Sets the openings of the receivable account (the first account in number order whose number
// begins with `receivable`) and of the payable account from the nets of the customers'
// openings, then rolls the chart's parents up. A setting that is blank or names no account is
// reported and changes nothing there. Both tables' current rows stay where they were.
Status rederiveSettingsAccounts(table::Table& customers, table::Table& accounts,
                                std::string_view receivable, std::string_view payable,
                                Prompter& prompter);

}  // namespace quvel::shell
