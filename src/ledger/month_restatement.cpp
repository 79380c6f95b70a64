/*
 * Recomputes opening and closing month by month inside each account's block, replacing the
 * balances that stood on the block's ends. Blocks and runs are found by comparing neighbouring
 * rows, so the rows must arrive grouped by account and month.
 */
#include "ledger/month_restatement.h"

#include <map>
#include <string>

#include "ledger/balance_rule.h"

namespace quvel::ledger {

namespace {

BookAmounts rowMovement(const LedgerRow& row) {
    return {row.stno, row.stco, row.stnont, row.stcont};
}

// One account's block, rows [first, last).
void restateBlock(std::vector<LedgerRow>& rows, size_t first, size_t last) {
    std::map<std::string, BookAmounts> monthly;
    // The months are summed before any balance is written.
    for (size_t i = first; i < last; ++i) monthly[rows[i].thang] += rowMovement(rows[i]);
    // Copied, because the first run overwrites this row.
    BookAmounts opening = rows[first].opening;
    size_t run = first;
    while (run < last) {
        size_t end = run + 1;
        while (end < last && rows[end].thang == rows[run].thang) ++end;
        const BookAmounts closing = oneSidedClosing(opening, monthly[rows[run].thang]);
        for (size_t i = run; i < end; ++i) {
            rows[i].opening = opening;
            rows[i].closing = closing;
        }
        // With an opening debit of 100, a month of 50 debit closes on 150; the next month opens on
        // 150 and with 30 credit closes on 120.
        opening = closing;
        run = end;
    }
}

}  // namespace

void restateByMonth(std::vector<LedgerRow>& rows) {
    size_t first = 0;
    while (first < rows.size()) {
        size_t last = first + 1;
        while (last < rows.size() && rows[last].sotk == rows[first].sotk) ++last;
        restateBlock(rows, first, last);
        first = last;
    }
}

}  // namespace quvel::ledger
