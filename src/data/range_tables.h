// Record layouts of the month-range work tables in the data folder, not per month, which the
// month-range reports and the statement run refill from the period tables of a range of months:
// TKTH, the accounts of the range (the fields of TK, tag sotk); CTCTTH, every posting line of
// the range (the fields of CTCT and thang, the month the line came from as "MM/YYYY"); HDDRTH
// and HDDVTH, every sales and purchase invoice line of the range, stamped the same way. KHTH,
// the customers of the range, lies with the customer tables. The line tables keep no tags:
// their readers take them in the order written or make their own orders.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& rangeAccountLayout();          // TKTH, tag sotk
const table::RecordLayout& rangePostingLineLayout();      // CTCTTH
const table::RecordLayout& rangeSalesInvoiceLayout();     // HDDRTH
const table::RecordLayout& rangePurchaseInvoiceLayout();  // HDDVTH

inline constexpr int kRangeMonthWidth = 10;  // thang: "03/2024" and three blanks

}  // namespace quvel::data
