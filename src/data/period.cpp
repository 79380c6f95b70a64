/*
 * Turns a working month into checked numbers and then into the names of its tables. Text passes
 * through parseDigits and then the range check of makePeriod; the resulting Period is written as a
 * family stem, a two-digit month and a four-digit year, which periodFile looks up in the data
 * folder. The name builders and the month steps do no range check of their own, so a Period filled
 * by hand or just stepped has to pass isValidPeriod before it names a file.
 */
#include "data/period.h"

#include <strings.h>

#include <array>
#include <cstdio>

#include "platform/table/table.h"

namespace quvel::data {

namespace {

// Comparing the sizes first lets strncasecmp read the same length from both views, which need not
// end in a null character.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// Digits only, blanks around them allowed; -1 for anything else.
int parseDigits(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Four characters at most keep the value within 9999, so the sum below can't overflow. Leading
    // zeros count: "05" gives 5, but "00005" is refused.
    if (text.empty() || text.size() > 4) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

bool isValidPeriod(Period period) {
    return period.month >= 1 && period.month <= 12 && period.year >= kFirstYear &&
           period.year <= kLastYear;
}

Result<Period> makePeriod(int month, int year) {
    if (month < 1 || month > 12)
        return Status::error("invalid working month " + std::to_string(month) + " (must be 1 to 12)");
    if (year < kFirstYear || year > kLastYear)
        return Status::error("invalid working year " + std::to_string(year) + " (must be " +
                             std::to_string(kFirstYear) + " to " + std::to_string(kLastYear) + ")");
    return Period{month, year};
}

Result<Period> parsePeriod(std::string_view monthText, std::string_view yearText) {
    const int month = parseDigits(monthText);
    if (month < 0) return Status::error("invalid working month \"" + std::string(monthText) + "\"");
    const int year = parseDigits(yearText);
    if (year < 0) return Status::error("invalid working year \"" + std::string(yearText) + "\"");
    // Text such as "13" is a good number and gets this far; makePeriod then refuses it with the
    // range message.
    return makePeriod(month, year);
}

std::string monthText(Period period) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", period.month);
    return buffer;
}

std::string yearText(Period period) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04d", period.year);
    return buffer;
}

std::string periodStem(std::string_view family, Period period) {
    return std::string(family) + monthText(period) + yearText(period);
}

std::filesystem::path periodFile(const std::filesystem::path& dataFolder, std::string_view family,
                                 Period period) {
    return table::resolveTableFile(dataFolder, periodStem(family, period) + ".DBF");
}

Period nextPeriod(Period period) {
    if (period.month == 12) return {1, period.year + 1};
    return {period.month + 1, period.year};
}

Period previousPeriod(Period period) {
    if (period.month == 1) return {12, period.year - 1};
    return {period.month - 1, period.year};
}

const std::vector<std::string>& monthFamilies() {
    static const std::vector<std::string> families = {
        "CT",   "CTCT", "TK",   "KHDM", "HDDV", "HDDR", "KHTS", "GIAM", "NV",
        "LG",   "NLDM", "NLNK", "NLXK", "HHNK", "HHXK", "NKCT", "XKCT",
    };
    return families;
}

bool keepsRowsInNewMonth(std::string_view family) {
    static constexpr std::array<std::string_view, 5> kept = {"TK", "KHDM", "KHTS", "NV", "NLDM"};
    for (auto name : kept)
        if (sameName(name, family)) return true;
    // An unknown family gives the same answer as one that starts the month empty.
    return false;
}

}  // namespace quvel::data
