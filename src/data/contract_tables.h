// Record layouts of the labour-contract data and the older insurance deduction, tables kept once
// in the data folder: the contract data (one row per employee with particulars, dates and
// amounts as the contract text needs them, refilled by each run and copied out for the contract
// printing), and the pay-period catalog that the deduction's pay lines point to.
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& contractDataLayout();  // DULIEU_INHD, no tags
const table::RecordLayout& payPeriodLayout();     // KYLUONG, tag MAKYLUONG

// The layouts above, in that order.
const std::vector<const table::RecordLayout*>& contractLayouts();

}  // namespace quvel::data
