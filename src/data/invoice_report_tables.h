// Record layouts of the goods-invoice reports' work tables in the data folder, not per month,
// which every run empties and fills again: DT_SOHD, the list of the month's sales invoices (one
// row per invoice header listed); LAIGOP, the gross profit of each item issued in the month;
// KQKT_INHD, the items whose invoices sell more than the opening and the purchases hold.
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& salesInvoiceListLayout();   // DT_SOHD, no tags
const table::RecordLayout& grossProfitLayout();        // LAIGOP, no tags
const table::RecordLayout& invoiceStockCheckLayout();  // KQKT_INHD, no tags

// The three layouts above, in that order.
const std::vector<const table::RecordLayout*>& invoiceReportLayouts();

}  // namespace quvel::data
