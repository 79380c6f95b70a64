// An amount in Vietnamese words, as printed vouchers, invoice lists and stock notes state their
// total under the figures ("Moät ngaøn khoâng traêm leû naêm " for 1 005). The words are VNI
// bytes; the caller appends the currency word and splits the line for printing.
#pragma once

#include <string>

#include "platform/text/decimal.h"

namespace quvel::text {

// The amount rounded to a whole number (half away from zero), read group by group in VNI,
// capitalised, with one trailing blank; "AÂm " in front of a negative amount; empty for an
// amount that rounds to zero. Groups above the thousands of millions are read the same way
// ("Moät ngaøn tyû " for 10^12), so no amount is read as a smaller one.
std::string tienchu(Decimal amount);

}  // namespace quvel::text
