// Record layouts of the stock reports' work tables in the data folder, not per month, which every
// run empties and fills again: KQKT_GV, the findings of the issue-cost check (one row per
// finding); DLBCNXT, the receipts-issues-balances report (one row per listed item); NXTH, the
// receipts and issues of each month of a range and each item of that month's catalog.
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& issueCostCheckLayout();   // KQKT_GV, no tags
const table::RecordLayout& stockBalanceLayout();     // DLBCNXT, no tags
const table::RecordLayout& stockRangeMovesLayout();  // NXTH, no tags

// The three layouts above, in that order.
const std::vector<const table::RecordLayout*>& stockReportLayouts();

}  // namespace quvel::data
