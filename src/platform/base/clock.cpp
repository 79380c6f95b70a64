/*
 * Turns the system time into a local calendar date.
 */
#include "platform/base/clock.h"

#include <ctime>

namespace quvel {

Date SystemClock::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900, tm_mon from 0.
    return Date(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

}  // namespace quvel
