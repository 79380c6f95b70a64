/*
 * Joins leave entries to the month's employees in memory. leaveDaysRows loads the leave table and
 * the two name catalogs into maps first, then opens the employee table in code order, collects the
 * record numbers inside the code range, and goes back to them one by one to sum the days and build
 * the rows. The maps are keyed by codes as stored, blanks included, so a lookup succeeds only
 * where both tables pad the code alike. A table that fails to open or close ends the work with its
 * status and no rows.
 */
#include "payroll/leave_days.h"

#include <map>
#include <unordered_map>

#include "data/fixed_asset_tables.h"
#include "data/leave_tables.h"
#include "data/payroll_tables.h"
#include "ledger/row_write.h"
#include "platform/text/compare.h"

namespace quvel::payroll {

namespace fs = std::filesystem;

namespace {

// What the sum needs of one leave row; the employee code is the map key in readLeave and is not
// repeated here.
struct LeaveEntry {
    Date ngay;
    text::Decimal songay;
};

// Each code's entries, by the code as stored (padded); none when the table is not made yet.
Result<std::unordered_map<std::string, std::vector<LeaveEntry>>> readLeave(
    const fs::path& dataFolder) {
    std::unordered_map<std::string, std::vector<LeaveEntry>> byCode;
    const fs::path file = table::resolveTableFile(dataFolder, data::leaveLayout().stem + ".DBF");
    std::error_code ignored;
    // Tested before the open so that an absent table reads as no leave at all, while a table that
    // is there but fails to open is still an error.
    if (!fs::exists(file, ignored)) return byCode;
    auto opened = table::Table::open(file, &data::leaveLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& t = **opened;
    for (t.goTop(); !t.eof(); t.skip(1))
        byCode[t.getString("manv")].push_back({t.getDate("ngay"), t.getNumber("songay")});
    if (Status closed = t.close(); !closed) return closed;
    return byCode;
}

// A catalog's names by its code as stored; none when the catalog is not made yet.
Result<std::map<std::string, std::string>> readNames(const fs::path& dataFolder,
                                                     const table::RecordLayout& layout,
                                                     const char* codeField, const char* nameField) {
    std::map<std::string, std::string> names;
    const fs::path file = table::resolveTableFile(dataFolder, layout.stem + ".DBF");
    std::error_code ignored;
    if (!fs::exists(file, ignored)) return names;
    auto opened = table::Table::open(file, &layout, table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& t = **opened;
    // emplace keeps the first name when a code occurs twice. The name loses its trailing blanks,
    // the code does not, as it must match the employee row's padded field.
    for (t.goTop(); !t.eof(); t.skip(1))
        names.emplace(t.getString(codeField), text::trimRight(t.getString(nameField)));
    if (Status closed = t.close(); !closed) return closed;
    return names;
}

std::string nameOf(const std::map<std::string, std::string>& names, const std::string& code) {
    auto found = names.find(code);
    return found == names.end() ? std::string() : found->second;
}

}  // namespace

std::optional<text::Decimal> offeredLeaveDays(Date tungay, Date denngay) {
    if (tungay.isBlank() || denngay.isBlank()) return std::nullopt;
    // The 3rd to the 5th of a month gives 5 - 3 + 1 = 3, and one and the same day gives 1. An end
    // before the start is not refused: the result is then 0 or negative.
    return text::Decimal(denngay.daysSinceEpoch() - tungay.daysSinceEpoch() + 1);
}

// For example 5,000,000 / 26 = 192,307.69..., which gives 192,308.
text::Decimal oneDayPay(text::Decimal lcb) { return (lcb / text::Decimal(26)).rounded(0); }

Result<std::vector<table::RowValues>> leaveDaysRows(const fs::path& dataFolder, data::Period month,
                                                    const LeaveDaysChoice& choice,
                                                    const LeaveDaysStep& step) {
    auto leave = readLeave(dataFolder);
    if (!leave) return leave.status();
    auto positions = readNames(dataFolder, data::positionLayout(), "machucvu", "tenchucvu");
    if (!positions) return positions.status();
    auto departments = readNames(dataFolder, data::departmentLayout(), "mabophan", "tenbophan");
    if (!departments) return departments.status();
    auto opened = table::Table::open(data::periodFile(dataFolder, "NV", month),
                                     &data::employeeLayout(), table::OpenMode::ReadOnly);
    if (!opened) return opened.status();
    table::Table& employees = **opened;
    if (Status ordered = employees.setOrder("MANV"); !ordered) return ordered;

    const int width = data::employeeLayout().field("manv")->width;
    // Padded to the stored width because the comparison is on whole strings: an unpadded "NV01"
    // sorts before the stored "NV01  ", so as an upper bound it would shut out its own employee.
    const std::string from = text::padRight(choice.manv1, width);
    const std::string to = text::padRight(choice.manv2, width);
    // The range is walked once just to collect record numbers, so that `step` can be given the
    // final count from the first employee on.
    std::vector<uint32_t> inRange;
    for (employees.goTop(); !employees.eof(); employees.skip(1)) {
        const std::string manv = employees.getString("manv");
        if (manv >= from && manv <= to) inRange.push_back(employees.recno());
    }
    std::vector<table::RowValues> rows;
    long walked = 0;
    for (uint32_t recno : inRange) {
        employees.go(recno);
        const std::string manv = employees.getString("manv");
        // Told before the leave test, so employees who get no row still advance the position up to
        // the count.
        if (step) step(++walked, long(inRange.size()), text::trimmed(manv));
        auto entries = leave->find(manv);
        if (entries == leave->end()) continue;
        text::Decimal days;
        for (const LeaveEntry& entry : entries->second)
            if (!entry.ngay.isBlank() && entry.ngay >= choice.ngay1 && entry.ngay <= choice.ngay2)
                days += entry.songay;
        // The total decides, not the number of entries: entries of 1 and -1 cancel out and give no
        // row.
        if (days.isZero()) continue;
        ledger::RowWrite row;
        // Taken from the rows already built, so a skipped employee uses up no number: after two
        // rows the next is 3.
        row.number("stt", long(rows.size()) + 1);
        for (const char* field : {"manv", "honv", "tennv", "gioitinh"})
            row.text(field, employees.getString(field));
        row.date("ngaysinh", employees.getDate("ngaysinh"));
        row.text("tenchucvu", nameOf(*positions, employees.getString("machucvu")));
        row.text("tenbophan", nameOf(*departments, employees.getString("mabophan")));
        row.number("songay", days);
        row.number("lcb_1ngay", oneDayPay(employees.getNumber("lcb")));
        rows.push_back(row.values());
    }
    if (Status closed = employees.close(); !closed) return closed;
    return rows;
}

}  // namespace quvel::payroll
