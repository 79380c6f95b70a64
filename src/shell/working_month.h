// The working month as the settings row keeps it (month "05", year "2007", the closing day) and
// the closing-day rules that say which month a date belongs to. A date whose day of the month is
// greater than the closing day belongs to the next month: a closing day of 31 keeps every date
// in its calendar month, a closing day of 0 moves every date on.
#pragma once

#include <string_view>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/status.h"

namespace quvel::shell {

// The month and year texts of the settings and the month dialogs: exactly two digits 01 to 12
// and four digits. Anything else (" 5", "5", "13", "07a") is refused.
Result<data::Period> periodFromTexts(std::string_view month, std::string_view year);

// The working month a voucher dated `date` belongs to. The date moves to the next month when its
// day is greater than `closingDay`, except in December: a December date never moves and the year
// never changes, so the books of a year end with its December.
// Requires: !date.isBlank().
data::Period voucherMonth(Date date, int closingDay);

// Whether a voucher dated `date` may be entered in the working month `working`; a blank date
// belongs to no month.
bool inWorkingMonth(Date date, data::Period working, int closingDay);

// Today's booking month, which decides how far the month roll may go: the month of `today`, or
// the month after it once the day is greater than `closingDay` (after December, January of the
// next year: unlike a voucher date, today does move past the year's end).
// Requires: !today.isBlank().
data::Period bookingMonth(Date today, int closingDay);

}  // namespace quvel::shell
