/*
 * Checks dates and converts them between the stored eight characters, the three numbers and a day
 * count. Parsing goes through isValid, so stored text yields a real calendar day, the blank date
 * or nothing.
 */
#include "platform/base/date.h"

#include <chrono>
#include <cstdio>

namespace quvel {

bool Date::isValid(int year, int month, int day) {
    // The month is checked here because daysInMonth indexes its table with it unchecked; the year
    // limit keeps toStored at four digits.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    return day <= daysInMonth(year, month);
}

int Date::daysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Century years need the second test: 1900 is not a leap year, 2000 is.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

std::optional<Date> Date::fromStored(std::string_view text) {
    // Empty text counts as blank too, whatever its length.
    if (text.find_first_not_of(' ') == std::string_view::npos) return Date();
    if (text.size() != 8) return std::nullopt;
    int parts[3] = {0, 0, 0};
    const int widths[3] = {4, 2, 2};
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < widths[i]; ++k, ++pos) {
            char c = text[pos];
            if (c < '0' || c > '9') return std::nullopt;
            parts[i] = parts[i] * 10 + (c - '0');
        }
    }
    // "20240229" passes, while "20230229" has eight digits but is no day and gives nullopt.
    if (!isValid(parts[0], parts[1], parts[2])) return std::nullopt;
    return Date(parts[0], parts[1], parts[2]);
}

std::string Date::toStored() const {
    if (isBlank()) return std::string(8, ' ');
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", m_year, m_month, m_day);
    return buf;
}

long Date::daysSinceEpoch() const {
    using namespace std::chrono;
    return sys_days(year_month_day(std::chrono::year(m_year), std::chrono::month(m_month),
                                   std::chrono::day(m_day)))
        .time_since_epoch()
        .count();
}

Date Date::fromDaysSinceEpoch(long days) {
    using namespace std::chrono;
    year_month_day ymd{sys_days(std::chrono::days(days))};
    return Date(int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()));
}

}  // namespace quvel
