// Record layouts of the stock books' work tables in the data folder, not per month, which every
// run empties and fills again: DLTHEKHO, the rows of the stock detail book and the stock card
// (an opening row, then one row per movement with the running balance after it, item by item),
// and NLTH, the items of a range of months once each with their opening balance for the range.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& stockBookLayout();        // DLTHEKHO, no tags
const table::RecordLayout& stockRangeItemsLayout();  // NLTH, tag MASP

}  // namespace quvel::data
