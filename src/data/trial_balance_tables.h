// Record layouts of two result tables in the data folder, not per month, emptied before each
// fill and kept until the next one; neither has tags (rows are read in the order written):
// BANG_CDPS, the trial balance (one row per listed account: opening, movements and closing),
// which the month's trial balance, the trial balance over a range of months and the statement
// run fill; and KQKT, the findings of the data check and of the range posting check (one row
// per finding, or several rows for one that lists several vouchers or lines).
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& trialBalanceLayout();  // BANG_CDPS
const table::RecordLayout& checkResultLayout();   // KQKT

// What KQKT's texts must hold in full: a line's description or a header's reason, the longest
// finding text, and a user's name.
inline constexpr int kCheckTextWidth = 105;    // noidung
inline constexpr int kCheckFindingWidth = 61;  // ketqua
inline constexpr int kCheckUserWidth = 25;     // nsd

}  // namespace quvel::data
