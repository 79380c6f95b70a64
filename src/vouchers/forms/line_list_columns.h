// The columns of the posting-line list (F5) and the invoice list (F6) of each kind. The invoice
// list's columns follow the current customer: a foreign-currency customer's list leaves out the
// invoice type and shows the foreign total and its currency.
#pragma once

#include <vector>

#include "platform/ui/browse_column.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers::forms {

std::vector<ui::BrowseColumn> postingListColumns(const VoucherList& list);
// Requires: `list` has an invoice table; kh stands on the current customer.
std::vector<ui::BrowseColumn> invoiceListColumns(VoucherList& list);

}  // namespace quvel::vouchers::forms
