// The chart of accounts of the working month (TK) as a catalog: the account list, its add/edit
// and save rules, the in-use tests against the month's posting lines, and the parent roll-up
// after every change. An account that posting lines use cannot be made a parent account, since
// only leaf accounts take postings.
#pragma once

#include <memory>

#include "data/account_code.h"
#include "platform/base/prompter.h"
#include "shell/catalog/catalog_pattern.h"

namespace quvel::shell {

inline constexpr std::string_view kAccountAlias = "TK";

CatalogDefinition taikhoanDefinition();

// The working month's TK (lent by the caller when it holds it open) and CTCT.
Result<std::unique_ptr<CatalogPattern>> openTaikhoanCatalog(const CatalogPlace& place,
                                                            Prompter& prompter,
                                                            table::Table* lentAccounts = nullptr);

// The kinds of account: "Meï" (parent) and "Con" (leaf), as stored.
using data::leafKind;
using data::parentKind;

}  // namespace quvel::shell
