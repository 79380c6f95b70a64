/*
 * Turns a month or date dialog's answer into a span of months whose tables were found in the data
 * folder. Both ask functions take start values, put the question, test the order, save the answer
 * and test for blanks, then meet in checkMonthRange. Dates are first mapped to months with the
 * closing day. An error status means the settings could not be read or written, whereas btv false
 * in a good result means the run simply ends.
 */
#include "ledger/range_period.h"

#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/period_files.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/khoang_thang.h"
#include "shell/working_month.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;

Result<int> closingDay(const fs::path& dataFolder) {
    auto settings = table::Table::open(table::resolveTableFile(dataFolder, "BienChung.dbf"),
                                       &data::settingsLayout(), table::OpenMode::ReadOnly);
    if (!settings) return settings.status();
    (*settings)->goTop();
    // In an empty table the cursor is at the end right after goTop; that is an error here, as no
    // row could give a closing day.
    if ((*settings)->eof())
        return Status::error((*settings)->path().string() + ": the settings row is missing");
    // The day is read before the close, while the row is still at hand, and any fraction is
    // dropped.
    const long long day = (*settings)->getNumber("ngaykhoaso").wholePart();
    if (Status closed = (*settings)->close(); !closed) return closed;
    return static_cast<int>(day);
}

bool blank(std::string_view text) { return text::trimmed(text).empty(); }

// The month and year of a mapped date as the dialogs type them; a year the tables cannot bear
// (before 1900) is then refused by the month check like any other.
std::string twoDigits(int value) {
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) +
           static_cast<char>('0' + value % 10);
}
// The year is split into two pairs: 2024 gives 20 and 24, and 987 gives 09 and 87, so the text has
// four digits.
std::string fourDigits(int value) { return twoDigits(value / 100) + twoDigits(value % 100); }

// Gives the name of the first file not found, or nothing when the month is complete.
std::optional<std::string> missingTable(const fs::path& dataFolder, data::Period month,
                                        const std::vector<std::string>& monthFamilies) {
    if (auto missing = shell::missingCoreTable(dataFolder, month)) return missing;
    for (const std::string& family : monthFamilies) {
        std::string file = data::periodStem(family, month) + ".DBF";
        if (!table::tableExists(dataFolder, file)) return file;
    }
    return std::nullopt;
}

}  // namespace

std::vector<data::Period> monthsOf(data::Period first, data::Period last) {
    std::vector<data::Period> months;
    // From 11/2023 to 02/2024 this gives four months. A first month after the last gives an empty
    // list, and the validity test ends the loop should a step leave the valid periods.
    for (data::Period month = first; month <= last && data::isValidPeriod(month);
         month = data::nextPeriod(month))
        months.push_back(month);
    return months;
}

const std::string& invalidMonthRangeMessage() {
    // The text is built once, on the first call, so the returned reference stays good for later
    // callers.
    static const std::string message = text::vni("Thaùng khoâng hôïp leä! ");
    return message;
}

const std::string& invalidDateRangeMessage() {
    static const std::string message = text::vni("Ngaøy khoâng hôïp leä! ");
    return message;
}

std::string monthWithoutDataMessage(std::string_view month, std::string_view year,
                                    std::string_view missingTable) {
    // Only the fixed pieces go through the VNI conversion; the month, year and table name are
    // joined as they come.
    std::string message = text::vni("Thaùng ") + std::string(month) + text::vni(" naêm ") +
                          std::string(year) + text::vni(" khoâng coù soá lieäu");
    if (!missingTable.empty())
        message += text::vni(" (thieáu baûng ") + std::string(missingTable) + ")";
    return message;
}

RangeAnswer checkMonthRange(const fs::path& dataFolder, Prompter& prompter, std::string_view th1,
                            std::string_view nm1, std::string_view th2, std::string_view nm2,
                            const std::vector<std::string>& monthFamilies) {
    RangeAnswer answer;
    auto first = shell::periodFromTexts(th1, nm1);
    if (!first) {
        prompter.ThongBao(monthWithoutDataMessage(th1, nm1));
        return answer;
    }
    // The second end is looked at only after the first has passed, so two unreadable ends give one
    // message, for the first.
    auto last = shell::periodFromTexts(th2, nm2);
    if (!last) {
        prompter.ThongBao(monthWithoutDataMessage(th2, nm2));
        return answer;
    }
    // An inverted range gives no months to test and would be accepted here, so the order must be
    // tested before this call.
    for (const data::Period month : monthsOf(*first, *last))
        if (const auto missing = missingTable(dataFolder, month, monthFamilies)) {
            prompter.ThongBao(
                monthWithoutDataMessage(data::monthText(month), data::yearText(month), *missing));
            return answer;
        }
    answer.btv = true;
    answer.period = {*first, *last};
    return answer;
}

Result<RangeAnswer> askMonthRange(const fs::path& dataFolder, Prompter& prompter,
                                  shell::DialogService& dialogs,
                                  const MonthRangeOptions& options) {
    auto start = shell::khoangThangFromSettings(dataFolder);
    if (!start) return start.status();
    // The kept range is read even when a start month replaces it, so a failed read ends the asking
    // in both cases.
    if (options.start) {
        start->th1 = start->th2 = data::monthText(*options.start);
        start->nm1 = start->nm2 = data::yearText(*options.start);
    }
    // Cleared before asking, so a true btv afterwards comes from the dialog and not from the start
    // values.
    start->btv = false;
    const shell::KhoangThang chosen = dialogs.ask(*start);
    if (!chosen.btv) return RangeAnswer{};
    if (!shell::monthRangeInOrder(chosen)) {
        prompter.ThongBao(invalidMonthRangeMessage());
        return RangeAnswer{};
    }
    if (Status saved = shell::saveKhoangThang(dataFolder, chosen); !saved) return saved;
    // One blank among the four fields is enough. Without this test checkMonthRange would report
    // the blank end as a month without data instead of ending quietly.
    if (blank(chosen.th1) || blank(chosen.nm1) || blank(chosen.th2) || blank(chosen.nm2))
        return RangeAnswer{};
    return checkMonthRange(dataFolder, prompter, chosen.th1, chosen.nm1, chosen.th2, chosen.nm2,
                           options.monthFamilies);
}

Result<RangeAnswer> askDateRange(const fs::path& dataFolder, Prompter& prompter,
                                 shell::DialogService& dialogs) {
    auto start = shell::khoangNgayFromSettings(dataFolder);
    if (!start) return start.status();
    start->btv = false;
    const shell::KhoangNgay chosen = dialogs.ask(*start);
    if (!chosen.btv) return RangeAnswer{};
    // A blank date comes before every date, so a blank end after a filled start is refused here.
    if (chosen.ngay2 < chosen.ngay1) {
        prompter.ThongBao(invalidDateRangeMessage());
        return RangeAnswer{};
    }
    // The closing day is read before the save, so when it cannot be read the kept dates are left
    // unchanged.
    auto day = closingDay(dataFolder);
    if (!day) return day.status();
    if (Status saved = shell::saveKhoangNgay(dataFolder, chosen); !saved) return saved;
    // This is reached with a blank start, or with both dates blank.
    if (chosen.ngay1.isBlank() || chosen.ngay2.isBlank()) return RangeAnswer{};
    const data::Period first = shell::voucherMonth(chosen.ngay1, *day);
    const data::Period last = shell::voucherMonth(chosen.ngay2, *day);
    // The mapped months go on as text, March 2024 as 03 and 2024, to pass the same test as typed
    // ones. No families are given, so only the ledger's tables are required.
    return checkMonthRange(dataFolder, prompter, twoDigits(first.month), fourDigits(first.year),
                           twoDigits(last.month), fourDigits(last.year));
}

}  // namespace quvel::ledger
