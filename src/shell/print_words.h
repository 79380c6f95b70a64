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

// Words of 44 bytes or fewer stay whole; longer ones are cut after the first blank at positions
// 38 to 44 (from 1), so the first piece ends with that blank.
AmountWords splitWords(const std::string& words);

// tienchu of the amount followed by "ñoàng", split as above.
AmountWords amountWords(text::Decimal amount);

}  // namespace quvel::shell
