// The line form's proposals, as plain procedures: the description of a standard entry for the
// account pair, the exchange rate from the two amounts, the currency of the current customer.
#pragma once

#include <string>
#include <string_view>

#include "platform/text/decimal.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers {

// The description of the first standard entry (in debit + credit order) whose joined trimmed
// accounts begin with the line's joined trimmed accounts; empty when none does.
std::string standardEntryText(VoucherList& list, std::string_view tkno, std::string_view tkco);

// The debit amount over the foreign amount, to two decimals; 0 without a foreign amount.
text::Decimal exchangeRate(text::Decimal stno, text::Decimal stnont);

// Entering the currency: a blank one takes the current customer's (blank without one).
std::string proposedCurrency(VoucherList& list, std::string_view current);

}  // namespace quvel::vouchers
