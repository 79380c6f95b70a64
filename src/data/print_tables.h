// Record layouts of the print work tables of one voucher, one set for every voucher kind in the
// data folder: ND11 holds the header row of the voucher being printed, ND1 the printed body rows
// (posting pairs, or the invoice rows of an invoice list), and ND111 the posting lines grouped by
// account pair on the way. None has tags; the prints make their temporary orders.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& printBodyLayout();     // ND1
const table::RecordLayout& printHeaderLayout();   // ND11
const table::RecordLayout& printGroupedLayout();  // ND111

}  // namespace quvel::data
