// The balances of a range of accounts at a start date, for the detailed ledger between two dates:
// each account's opening of the range (a parent's the gross sums over the leaf accounts beneath
// it, debit and credit apart) and the lines dated before the start date, netted to one side, the
// foreign balance from the foreign figures alone. They are written into TKTH_NHAP (the fields of
// TK) and put in place of the range's accounts in TKTH, the other accounts of TKTH untouched; the
// period's lines between the two dates then make the ledger on these openings.
#pragma once

#include <filesystem>
#include <vector>

#include "ledger/balance_month.h"
#include "ledger/balance_range.h"
#include "platform/base/date.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"

namespace quvel::ledger {

// The balance at `start` of every account of the range, whatever its level, in chart order:
// positions in the chart and the balances.
struct StartBalance {
    uint32_t account = 0;
    BookAmounts balance;
};
std::vector<StartBalance> startDateBalances(const BookPeriod& period, const AccountRange& range,
                                            Date start);

// `period` as the ledger between the dates reads it: the range's accounts opening on their
// balances at the start, the lines dated from `from` to `to` (both included) without a month.
BookPeriod betweenDates(const BookPeriod& period, const std::vector<StartBalance>& balances,
                        Date from, Date to);

// Empties TKTH_NHAP of the data folder (made when missing) and writes one row per balance (the
// account's TKTH row with its openings replaced, uutien blank), then replaces the range's rows of
// TKTH with them. The progress form's bound is the number of balances; it steps once per account
// with "Chöông trình ñang tính soá dö taøi khoaûn: " + the number + " ngaøy " + dd/mm/yyyy. A
// table that cannot be read or written is an error naming its file.
Status writeStartDateBalances(const std::filesystem::path& dataFolder, const BookPeriod& period,
                              const std::vector<StartBalance>& balances, Date start,
                              Progress& progress);

}  // namespace quvel::ledger
