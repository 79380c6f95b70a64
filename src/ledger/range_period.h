// The period of a month-range report, asked before anything is gathered (HOIBAN): a range of
// months from the month-range dialog, or a range of dates from the date-range dialog mapped to
// the months their days belong to by the closing-day rule. Both start from the last range kept in
// the settings and keep the new one there, refuse an inverted range with a message (the settings
// unchanged), end quietly on a blank field (the blank range kept), and end with a message on the
// first month of the range whose tables are missing.
//
// Our rule: both ends must name a month (two digits 01 to 12, four digits for the year) before
// any month of the range names a file; an end that does not gets the missing-month message with
// its texts as typed, so a month 13 is refused and no file is named after it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "shell/dialogs/dialog_service.h"

namespace quvel::ledger {

// The months of a range, both ends included, month by month (December steps to January of the
// next year). Requires: both valid.
std::vector<data::Period> monthsOf(data::Period first, data::Period last);

struct RangePeriod {
    data::Period first{1, data::kFirstYear};
    data::Period last{1, data::kFirstYear};

    std::vector<data::Period> months() const { return monthsOf(first, last); }
};

// What the asking gave: btv false when the run ends here (Cancel, a refusal, a blank field, a
// month without data), with every message already shown.
struct RangeAnswer {
    bool btv = false;
    RangePeriod period;
};

// Both ends must name a month, then every month of the range must have its tables (the ledger's
// and those of `monthFamilies`, stems such as "KHTS", in their order after the ledger's): the
// first end that names no month, or the first month that lacks a table, is told
// (monthWithoutDataMessage) and gives btv false.
RangeAnswer checkMonthRange(const std::filesystem::path& dataFolder, Prompter& prompter,
                            std::string_view th1, std::string_view nm1, std::string_view th2,
                            std::string_view nm2,
                            const std::vector<std::string>& monthFamilies = {});

// What a report's month range differs by: the month the dialog opens on (both ends; the range
// kept in the settings when none) and the tables each month needs besides the ledger's.
struct MonthRangeOptions {
    std::optional<data::Period> start;
    std::vector<std::string> monthFamilies;
};

// HOIBAN by months over khoang_thang (tuthang, denthang).
Result<RangeAnswer> askMonthRange(const std::filesystem::path& dataFolder, Prompter& prompter,
                                  shell::DialogService& dialogs,
                                  const MonthRangeOptions& options = {});
// HOIBAN by dates over khoang_ngay (tungay, denngay), the dates mapped with the settings'
// closing day (ngaykhoaso).
Result<RangeAnswer> askDateRange(const std::filesystem::path& dataFolder, Prompter& prompter,
                                 shell::DialogService& dialogs);

// "Thaùng khoâng hôïp leä! ", "Ngaøy khoâng hôïp leä! " and "Thaùng &TH1 naêm &NM1 khoâng coù
// soá lieäu" with the month and the year put in (VNI); when a table of the month is missing, the
// text goes on to name it: " (thieáu baûng CT122023.DBF)".
const std::string& invalidMonthRangeMessage();
const std::string& invalidDateRangeMessage();
std::string monthWithoutDataMessage(std::string_view month, std::string_view year,
                                    std::string_view missingTable = {});

}  // namespace quvel::ledger
