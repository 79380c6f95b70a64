// Record layouts of the books' work tables, one file each in the data folder and not per month:
// SOCAI_CT, the ledger rows (one block of rows per account or customer: its opening on the first
// row, one row per line or account pair, its closing on the last row), which the ledgers, the
// cash and bank books and the receivable and payable detail book fill; SOQUY, one row per voucher
// of the cash or bank book with its running balance; and CONGNO, one row per customer of the
// receivable or payable summary. Each is emptied before it is filled and keeps its rows until
// the next fill; none has tags (the rows are read in the order written).
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& ledgerRowsLayout();   // SOCAI_CT
const table::RecordLayout& cashBookLayout();     // SOQUY
const table::RecordLayout& debtSummaryLayout();  // CONGNO

// The widest description a ledger row carries: a posting line's description (85), a blank and
// the line's customer code (15) in parentheses.
inline constexpr int kLedgerTextWidth = 85 + 1 + 15 + 2;

}  // namespace quvel::data
