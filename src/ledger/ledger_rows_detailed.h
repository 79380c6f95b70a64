// The detailed ledger's rows of SOCAI_CT: for each account of the range that its level switch
// takes and the skip rule keeps, a block of one row per posting line that moves it (its contra
// account and its movement on the account), with the opening on the first row and the one-sided
// closing on the last; an account with an opening and no line gets one row carrying both. The
// lines are taken in voucher date, number and sort code order.
#pragma once

#include <vector>

#include "ledger/balance_month.h"
#include "ledger/balance_range.h"
#include "ledger/ledger_row.h"
#include "platform/base/prompter.h"

namespace quvel::ledger {

// The progress steps once per account of the range, taken or not, with the account's number;
// its total is the number of accounts in the range.
std::vector<LedgerRow> detailedLedgerRows(const BookPeriod& period, const LedgerChoice& choice,
                                          Progress& progress);

// The lines in the detailed ledger's order: date, voucher number, sort code; lines with equal
// keys in stored order.
std::vector<uint32_t> detailedLineOrder(const std::vector<BookLine>& lines);

}  // namespace quvel::ledger
