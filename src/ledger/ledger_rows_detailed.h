// The detailed ledger's rows of SOCAI_CT: for each account of the range that its level switch
// takes and the skip rule keeps, a block of one row per posting line that moves it (its contra
// account and its movement on the account), with the opening on the first row and the one-sided
// closing on the last; an account with an opening and no line gets one row carrying both. The
// lines are taken in voucher date, number and sort code order.
#pragma once

#include <string_view>
#include <vector>

#include "ledger/balance_month.h"
#include "ledger/balance_range.h"
#include "ledger/ledger_row.h"
#include "platform/base/prompter.h"

namespace quvel::ledger {

// The order of a ledger's lines: the working month's ledger takes them by date, voucher number and
// sort code; the ledgers over a range of months or dates by date, sort code, kind and voucher
// number. Lines with equal keys stay in stored order.
enum class LedgerLineOrder { DateNumberSort, DateSortKindNumber };

// The progress steps once per account of the range, taken or not, with the account's number
// followed by `progressTail` (the ledger between dates names its dates there); its total is the
// number of accounts in the range. A line row carries the line's own month when the line has one
// (a month-range line), else the period's.
std::vector<LedgerRow> detailedLedgerRows(const BookPeriod& period, const LedgerChoice& choice,
                                          Progress& progress,
                                          LedgerLineOrder order = LedgerLineOrder::DateNumberSort,
                                          std::string_view progressTail = {});

// The lines in the given order.
std::vector<uint32_t> detailedLineOrder(const std::vector<BookLine>& lines,
                                        LedgerLineOrder order = LedgerLineOrder::DateNumberSort);

}  // namespace quvel::ledger
