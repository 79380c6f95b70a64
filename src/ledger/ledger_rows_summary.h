// The summary ledger's rows of SOCAI_CT: for each account of the range that its level switch
// takes and that some posting line moves, a block of one row per pair of debit and credit account
// among those lines (the pair's total on the account, its contra account and the pair's standard
// text), with the opening on the first row and the one-sided closing on the last. An account
// without a line gets no block, whatever its opening; an account with lines always gets one.
#pragma once

#include <vector>

#include "ledger/balance_month.h"
#include "ledger/balance_range.h"
#include "ledger/ledger_row.h"
#include "platform/base/prompter.h"

namespace quvel::ledger {

// The pairs of a block are in the order of the debit account followed at once by the credit
// account (both without trailing blanks). A pair's text is that of the first standard entry, in
// the catalog's order of debit then credit account, with the pair's two accounts; 45 blanks when
// there is none. The progress steps once per account of the range, with its number.
std::vector<LedgerRow> summaryLedgerRows(const BookPeriod& period,
                                         const std::vector<StandardEntry>& standardEntries,
                                         const LedgerChoice& choice, Progress& progress);

}  // namespace quvel::ledger
