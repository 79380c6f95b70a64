// The line sum rule: the amount a statement template line (its ledger account socai, counter
// account tkdu and side stno) takes from the pair rows (pair_rows.h). The pair row's account is
// compared with the line's ledger account, and its counter account with the line's counter
// account, each on its own: the account must equal the ledger account, and the counter account
// must begin with the line's counter account (a blank one takes every counter account). So a
// line of ledger account 511 never takes the rows of a catalogued 5111, whatever its counter
// account. A line with a blank ledger account (a heading) takes 0.
#pragma once

#include <string_view>
#include <vector>

#include "platform/text/decimal.h"
#include "statements/pair_rows.h"

namespace quvel::statements {

// `socai` and `tkdu` as stored or trimmed; `debit` is the template's stno.
text::Decimal lineSum(const std::vector<PairRow>& rows, std::string_view socai,
                      std::string_view tkdu, bool debit);

}  // namespace quvel::statements
