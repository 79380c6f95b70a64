/*
 * Splits a date into strings for a form, padding day and month so that 7 becomes "07".
 */
#include "shell/printed_date.h"

namespace quvel::shell {

namespace {
std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }
}  // namespace

PrintedDate printedDate(const Date& date) {
    if (date.isBlank()) return {};
    return {twoDigits(date.day()), twoDigits(date.month()), std::to_string(date.year())};
}

}  // namespace quvel::shell
