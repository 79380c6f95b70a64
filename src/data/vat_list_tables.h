// Record layout of BK_02GTGT, the work table of every VAT invoice list in the data folder (not
// per month): the month's sales and purchase lists and the lists over a range of months empty it
// and refill it, and the list layouts read it in the order written (no tags). A row is an
// invoice row, copied from one invoice line with its customer's and goods group's particulars,
// or, in the grouped lists, a placeholder row that carries nothing but its group's key (the VAT
// rate ts of a sales group, the class phanloai of a purchase group).
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& vatListLayout();  // BK_02GTGT

// tieude holds the longest title: a range's "Töø thaùng MM/YYYY -> MM/YYYY" (29 bytes).
inline constexpr int kVatListTitleWidth = 40;

}  // namespace quvel::data
