// Numbers and dates as the user sees and types them: the decimal comma and the thousands point
// (one million and a half is 1.000.000,5), and dates day first with a four-digit year
// (05/03/2007). The entry pictures are in picture.h, included here.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "platform/text/picture.h"

namespace quvel::text {

// "-1.234.567,50": exactly `decimals` decimals, rounded half away from zero.
// Requires: 0 <= decimals <= Decimal::kScale.
std::string formatNumber(Decimal value, int decimals);
// As many decimals as the value needs: 1000000.5 -> "1.000.000,5", 1000000 -> "1.000.000".
std::string formatNumber(Decimal value);

// "05/03/2007"; the blank date shows as ten blanks.
std::string formatDate(const Date& date);

// "1.234.567,89", "-1234567,89", ",5", "  12  ": blanks around it, an optional sign, digits
// (grouped in threes with points, or not at all), an optional comma and up to six decimals.
// A blank box is zero. Refuses anything else, a decimal point "1234.5" included.
Result<Decimal> parseNumber(std::string_view typed);
// "05/03/2007" or "5/3/2007"; a blank entry ("" or "  /  /    ") is the blank date.
// Refuses a two-digit year and a day the month does not have.
Result<Date> parseDate(std::string_view typed);

}  // namespace quvel::text
