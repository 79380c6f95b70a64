// A calendar date as the tables store it: year, month, day, or the blank date of an empty field.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace quvel {

class Date {
public:
    Date() = default;  // the blank date
    // Requires: isValid(year, month, day).
    Date(int year, int month, int day) : m_year(year), m_month(month), m_day(day) {}

    static bool isValid(int year, int month, int day);
    static int daysInMonth(int year, int month);
    // "YYYYMMDD" as a date field stores it; eight blanks give the blank date.
    static std::optional<Date> fromStored(std::string_view text);

    bool isBlank() const { return m_year == 0; }
    int year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }

    std::string toStored() const;  // "YYYYMMDD", or eight blanks
    long daysSinceEpoch() const;   // days since 1970-01-01; Requires: !isBlank()
    static Date fromDaysSinceEpoch(long days);
    Date addDays(long days) const { return fromDaysSinceEpoch(daysSinceEpoch() + days); }

    auto operator<=>(const Date&) const = default;

private:
    int m_year = 0;
    int m_month = 0;
    int m_day = 0;
};

}  // namespace quvel
