// A date as the printed forms write it, in three boxes: the day and month in two digits, the year
// in four ("07", "03", "2024"); a blank date leaves the boxes blank. The voucher print, the bulk
// print of the books and the stock notes share it.
#pragma once

#include <string>

#include "platform/base/date.h"

namespace quvel::shell {

struct PrintedDate {
    std::string day, month, year;  // empty for a blank date
};

PrintedDate printedDate(const Date& date);

}  // namespace quvel::shell
