/*
 * Turns stored numbers and dates into the text a user reads, and typed text back into values. Both
 * number formatters take plain text from Decimal::toFixed and share one helper that puts in the
 * comma and the group points. parseNumber works the other way: it checks the typed form, rebuilds
 * plain text with '.' as the point and leaves the value to Decimal::parse. Refusals come back as a
 * Status that quotes the entry as typed.
 */
#include "platform/text/format.h"

#include <cstdio>

#include "platform/text/compare.h"

namespace quvel::text {
namespace {

// "-1234567.5" -> "-1.234.567,5"
std::string shownFromFixed(std::string_view fixed) {
    std::string out;
    std::size_t i = 0;
    if (!fixed.empty() && fixed[0] == '-') out += fixed[i++];
    const std::size_t point = fixed.find('.');
    const std::size_t wholeEnd = point == std::string_view::npos ? fixed.size() : point;
    for (std::size_t k = i; k < wholeEnd; ++k) {
        // A point goes in where the digits still to come are a multiple of three; k > i keeps one
        // from opening the number. In "-1234567" wholeEnd is 8, so points land before k = 2 and k
        // = 5.
        if (k > i && (wholeEnd - k) % 3 == 0) out += '.';
        out += fixed[k];
    }
    if (point != std::string_view::npos) {
        out += ',';
        out += fixed.substr(point + 1);
    }
    return out;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view text) {
    for (char c : text)
        if (!isDigit(c)) return false;
    return true;
}

Status notANumber(std::string_view typed) {
    return Status::error("\"" + std::string(typed) +
                         "\" is not a number; numbers are written 1.234.567,89");
}

}  // namespace

std::string formatNumber(Decimal value, int decimals) {
    return shownFromFixed(value.toFixed(decimals));
}

std::string formatNumber(Decimal value) {
    // With kScale decimals there is a point in the text, and it stops the loop below before the
    // whole digits: 1000000 shrinks from "1000000.000000" to "1000000." and keeps its own zeros.
    std::string fixed = value.toFixed(Decimal::kScale);
    while (fixed.back() == '0') fixed.pop_back();
    if (fixed.back() == '.') fixed.pop_back();
    return shownFromFixed(fixed);
}

std::string formatDate(const Date& date) {
    if (date.isBlank()) return std::string(10, ' ');
    char shown[16];
    std::snprintf(shown, sizeof shown, "%02d/%02d/%04d", date.day(), date.month(), date.year());
    return shown;
}

Result<Decimal> parseNumber(std::string_view typed) {
    const std::string text = trimmed(typed);
    std::string_view rest = text;
    std::string plain;
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
        if (rest[0] == '-') plain += '-';
        rest.remove_prefix(1);
        if (rest.empty()) return notANumber(typed);
    }
    const std::size_t comma = rest.find(',');
    std::string_view whole = rest.substr(0, comma);
    const std::string_view fraction =
        comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    // A blank entry gets through because rest is empty too, and reaches Decimal::parse as "",
    // which is zero. A lone "," is refused, while "5," and ",5" pass. A second comma lands in the
    // fraction and fails the digit test.
    if (!allDigits(fraction) || (whole.empty() && fraction.empty() && !rest.empty()))
        return notANumber(typed);
    if (whole.find('.') != std::string_view::npos) {
        // Grouped: one to three digits, then groups of exactly three.
        const std::size_t first = whole.find('.');
        if (first == 0 || first > 3) return notANumber(typed);
        for (std::size_t at = first; at != std::string_view::npos; at = whole.find('.', at + 1)) {
            const std::size_t next = whole.find('.', at + 1);
            const std::size_t end = next == std::string_view::npos ? whole.size() : next;
            // In "1.234.567" the groups measure 5 - 1 - 1 and 9 - 5 - 1, both 3; "1.5" measures 1
            // and is refused, so a decimal point is not misread as a group mark.
            if (end - at - 1 != 3) return notANumber(typed);
        }
    }
    for (char c : whole)
        if (c != '.') {
            if (!isDigit(c)) return notANumber(typed);
            plain += c;
        }
    if (fraction.size() > static_cast<std::size_t>(Decimal::kScale))
        return Status::error("\"" + std::string(typed) + "\" has more than " +
                             std::to_string(Decimal::kScale) + " decimals");
    if (!fraction.empty()) plain += "." + std::string(fraction);
    const std::optional<Decimal> value = Decimal::parse(plain);
    if (!value) return notANumber(typed);
    return *value;
}

Result<Date> parseDate(std::string_view typed) {
    const std::string text = trimmed(typed);
    // Tested before the slashes are looked for, so an untouched "  /  /    " box is the blank date
    // and not an error.
    if (text.find_first_not_of(" /") == std::string::npos) return Date();
    const Status refused =
        Status::error("\"" + std::string(typed) + "\" is not a date; dates are written dd/mm/yyyy");
    const std::size_t first = text.find('/');
    const std::size_t second = first == std::string::npos ? first : text.find('/', first + 1);
    if (second == std::string::npos || text.find('/', second + 1) != std::string::npos)
        return refused;
    const std::string_view all = text;
    const std::string_view day = all.substr(0, first);
    const std::string_view month = all.substr(first + 1, second - first - 1);
    const std::string_view year = all.substr(second + 1);
    if (day.empty() || day.size() > 2 || month.empty() || month.size() > 2 || year.size() != 4 ||
        !allDigits(day) || !allDigits(month) || !allDigits(year))
        return refused;
    // The checks above leave one to four digits in each part, so stoi can neither throw nor
    // overflow.
    const int d = std::stoi(std::string(day));
    const int m = std::stoi(std::string(month));
    const int y = std::stoi(std::string(year));
    if (!Date::isValid(y, m, d)) return refused;
    return Date(y, m, d);
}

}  // namespace quvel::text
