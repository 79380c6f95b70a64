// The columns of a voucher list screen's three grids: the kind's vouchers, the current voucher's
// posting lines and its invoices, with the headers of the kind and the two row colours (a
// voucher whose lines and invoices disagree, an invoice kept out of the VAT declaration).
#pragma once

#include <QColor>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/browse_column.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers::forms {

inline const QColor kMarkedRow(128, 255, 255);

// A column showing a field as stored, under a VNI header written as shown.
ui::BrowseColumn plainColumn(std::string_view header, std::string field);
// A numeric field shown through an entry picture, right-aligned.
ui::BrowseColumn amountColumn(std::string_view header, std::string field, const char* picture);

// Requires: `list` outlives the columns.
std::vector<ui::BrowseColumn> voucherColumns(VoucherList& list);
std::vector<ui::BrowseColumn> lineColumns(VoucherList& list);
// Requires: list.ctcthd().
std::vector<ui::BrowseColumn> invoiceColumns(VoucherList& list);

}  // namespace quvel::vouchers::forms
