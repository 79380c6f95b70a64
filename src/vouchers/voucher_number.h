// Voucher numbers: four characters, ordered as text. The lists propose four digits with leading
// zeros; only the closing entries write letters ("KC01", "GT01").
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"

namespace quvel::vouchers {

inline constexpr int kNumberWidth = 4;

// The number F2 proposes after `current`: the value of its leading digits (after any leading
// blanks; 0 when it begins with no digit) plus one, as four digits. Refused after 9999, which
// has no four-digit successor.
Result<std::string> nextVoucherNumber(std::string_view current);

// The number as a header stores it: a number of digits only that is shorter than four gets its
// leading zeros ("12" -> "0012"), so that every number of the kind is four digits wide and
// orders as its value; any other text is kept as typed. The result is blank-padded to four.
std::string storedVoucherNumber(std::string_view typed);

}  // namespace quvel::vouchers
