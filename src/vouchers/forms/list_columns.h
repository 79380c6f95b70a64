// The columns of a voucher list screen's three grids: the kind's vouchers, the current voucher's
// posting lines and its invoices, with the headers of the kind and the two row colours (a
// voucher whose lines and invoices disagree, an invoice kept out of the VAT declaration).
#pragma once

#include <QColor>
#include <vector>

#include "platform/ui/browse_column.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers::forms {

inline const QColor kMarkedRow(128, 255, 255);

// Requires: `list` outlives the columns.
std::vector<ui::BrowseColumn> voucherColumns(VoucherList& list);
std::vector<ui::BrowseColumn> lineColumns(VoucherList& list);
// Requires: list.ctcthd().
std::vector<ui::BrowseColumn> invoiceColumns(VoucherList& list);

}  // namespace quvel::vouchers::forms
