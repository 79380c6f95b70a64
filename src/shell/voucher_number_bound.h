// A voucher number typed as a bound of a range (the voucher filter, the bulk print, the number
// shift): digits typed without their leading zeros ("1") mean the stored four-digit form
// ("0001"); anything else is kept as typed, padded with blanks to four. A blank bound stays blank.
#pragma once

#include <string>
#include <string_view>

namespace quvel::shell {

std::string voucherNumberBound(std::string_view typed);

}  // namespace quvel::shell
