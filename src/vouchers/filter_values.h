// The values of the voucher filter dialog (trich_loc), as the dialog starts them on every F7 and
// as the user confirms them, with the warnings the dialog shows on leaving a to-field.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/date.h"
#include "platform/text/decimal.h"

namespace quvel::vouchers {

struct FilterValues {
    std::string sophieu1, sophieu2;  // 4 characters
    Date ngay1, ngay2;
    std::string makh1, makh2;  // 15, upper case
    std::string makh3;         // 15: the customer of a posting line
    text::Decimal sotien1, sotien2;
    std::string sotk1, sotk2;  // 8, upper case
    std::string sohd1, sohd2;  // 7
    std::string manhom1;       // 15
    std::string mst1;          // 16
};

// The to-fields whose check may warn on leaving them.
enum class RangeField { Number, Date, Account, Amount, Invoice };

// The VNI warning for a to-value lower than its from-value (an empty to-value with a filled
// from-value is lower), or nothing. Only a warning: the value stays.
std::optional<std::string> rangeWarning(RangeField field, const FilterValues& values);

}  // namespace quvel::vouchers
