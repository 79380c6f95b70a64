/*
 * Adds up the debit or the credit side of the pair rows that match one template line, trimming the
 * line's codes once before the loop.
 */
#include "statements/line_sum.h"

#include <string>

#include "data/account_code.h"
#include "platform/text/compare.h"

namespace quvel::statements {

text::Decimal lineSum(const std::vector<PairRow>& rows, std::string_view socai,
                      std::string_view tkdu, bool debit) {
    const std::string ledger = text::trimmed(socai);
    const std::string counter = text::trimmed(tkdu);
    text::Decimal sum;
    if (ledger.empty()) return sum;
    for (const PairRow& row : rows) {
        // A line of 511 against 13 takes the 511 row with counter account 131 and passes over the
        // one with 111.
        if (!data::isSameAccount(row.sotk, ledger) || !data::liesUnder(row.tkdu, counter)) continue;
        sum += debit ? row.stno : row.stco;
    }
    return sum;
}

}  // namespace quvel::statements
