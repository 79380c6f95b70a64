/*
 * Checks the texts of a working month and places dates in months by the closing day;
 * inWorkingMonth relies on voucherMonth, while bookingMonth has its own year-end rule.
 */
#include "shell/working_month.h"

namespace quvel::shell {
namespace {

bool allDigits(std::string_view text, size_t length) {
    if (text.size() != length) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

Result<data::Period> periodFromTexts(std::string_view month, std::string_view year) {
    if (!allDigits(month, 2))
        return Status::error("invalid working month \"" + std::string(month) + "\" (two digits)");
    if (!allDigits(year, 4))
        return Status::error("invalid working year \"" + std::string(year) + "\" (four digits)");
    // "13" passes the digit tests, so the range of the month is left to parsePeriod.
    return data::parsePeriod(month, year);
}

data::Period voucherMonth(Date date, int closingDay) {
    data::Period period{date.month(), date.year()};
    // With closing day 25, 26 November gives December, but 26 December stays in December.
    if (date.day() > closingDay && period.month != 12) ++period.month;
    return period;
}

bool inWorkingMonth(Date date, data::Period working, int closingDay) {
    return !date.isBlank() && voucherMonth(date, closingDay) == working;
}

data::Period bookingMonth(Date today, int closingDay) {
    const data::Period calendar{today.month(), today.year()};
    // With closing day 25, 26 December 2007 gives January 2008.
    return today.day() > closingDay ? data::nextPeriod(calendar) : calendar;
}

}  // namespace quvel::shell
