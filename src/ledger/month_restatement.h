// The detailed ledger over a range of months restated month by month: within each account's block
// the rows of one month (the runs of rows with the same thang) all carry that month's opening and
// closing, each month opening on the closing of the account's previous month with lines. So the
// last month's closing is the account's closing over the whole range, and a month without lines
// for the account has no rows.
#pragma once

#include <vector>

#include "ledger/ledger_row.h"

namespace quvel::ledger {

// `rows` as detailedLedgerRows gives them: blocks of consecutive rows of one account (sotk), the
// opening on a block's first row. A run's movements are the sums over the block's rows of its
// month; its closing is one-sided (oneSidedClosing), the foreign one from the foreign figures
// alone. A block without lines (one row, blank thang) closes on its opening netted to one side.
void restateByMonth(std::vector<LedgerRow>& rows);

}  // namespace quvel::ledger
