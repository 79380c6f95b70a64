// The amount in words of a printed voucher, in the two pieces the paper form has room for: the
// words of the total followed by the currency word, cut after a blank near the end of the first
// line when they are too long for it. The voucher print and the bulk print of the books share it.
#pragma once

#include <string>

#include "platform/text/decimal.h"

namespace quvel::shell {

struct AmountWords {
    std::string first;   // tienchu1, VNI
    std::string second;  // tienchu2, VNI; empty when the words fit on one line
};

// Where the first line may be cut, as positions from 1: the vouchers' forms have room for 44
// bytes and cut from 38, the stock notes' and goods invoices' for 74 and cut from 68.
struct WordCut {
    size_t from = 38;
    size_t last = 44;
};
inline constexpr WordCut kStockFormCut{68, 74};

// Words of `cut.last` bytes or fewer stay whole; longer ones are cut after the first blank at
// positions `cut.from` to `cut.last`, so the first piece ends with that blank.
AmountWords splitWords(const std::string& words, WordCut cut = {});

// tienchu of the amount followed by "ñoàng", split as above.
AmountWords amountWords(text::Decimal amount, WordCut cut = {});

}  // namespace quvel::shell
