// A working month and the names of its period tables. A month's ledger lives in tables whose file
// names are a family stem followed by the month (two digits) and the year (four digits):
// CT052007.DBF holds the voucher headers of May 2007. Month and year are checked before they name
// a file, so a bad setting can never reach the file system as a path.
#pragma once

#include <compare>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/status.h"

namespace quvel::data {

struct Period {
    int month;
    int year;

    // Calendar order: year first, then month (the order of the text YYYYMM).
    friend std::strong_ordering operator<=>(const Period& a, const Period& b) {
        if (auto c = a.year <=> b.year; c != 0) return c;
        return a.month <=> b.month;
    }
    friend bool operator==(const Period& a, const Period& b) = default;
};

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 9999;

bool isValidPeriod(Period period);
// Month 1-12, year 1900-9999; anything else is refused with a message naming the value.
Result<Period> makePeriod(int month, int year);
// The month and year as the settings and the dialogs keep them ("05", "2007"); blanks around the
// digits are ignored, anything but digits is refused.
Result<Period> parsePeriod(std::string_view monthText, std::string_view yearText);

// Requires: isValidPeriod(period) for the functions below.
std::string monthText(Period period);  // "05"
std::string yearText(Period period);   // "2007"
std::string periodStem(std::string_view family, Period period);  // "CT" -> "CT052007"
// The family's table file of that month in `dataFolder`, found without regard to case; when
// there is none, the name a new file takes (stem in upper case, extension .DBF).
std::filesystem::path periodFile(const std::filesystem::path& dataFolder, std::string_view family,
                                 Period period);

// December 2007 -> January 2008 and back. The result of a step past year 9999 or before 1900 is
// not a valid period; check it with isValidPeriod before it names a file.
Period nextPeriod(Period period);
Period previousPeriod(Period period);

// The seventeen families that make up a month, in the order the month roll copies them.
const std::vector<std::string>& monthFamilies();
// True for the five families a new month takes over with their rows (TK, KHDM, KHTS, NV, NLDM);
// the other twelve start the month empty. Families are matched without regard to case.
bool keepsRowsInNewMonth(std::string_view family);

}  // namespace quvel::data
