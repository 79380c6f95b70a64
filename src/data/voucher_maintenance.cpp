/*
 * Scans voucher tables row by row to drop rows that belong to no voucher and to blank the uutien
 * marks. The scans go through forEachRow, which clears the filter, walks the physical row numbers
 * and ends on the first row. The number fields are looked up by name at run time, so one purge
 * fits tables with different sets of them. The month-wide reset handles one table at a time and
 * stops at the first failure.
 */
#include "data/voucher_maintenance.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/voucher_kind.h"

namespace quvel::data {

namespace {

constexpr std::string_view kOriginField = "uutien";
constexpr std::string_view kBlankOrigin = "   ";

// An empty view counts as blank, because all_of over no characters is true.
bool isBlank(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' '; });
}

std::string tableName(const table::Table& table) { return table.path().filename().string(); }

Result<int> originField(const table::Table& table) {
    const int origin = table.fieldIndex(kOriginField);
    if (origin < 0) return Status::error(tableName(table) + ": no field uutien");
    return origin;
}

// Visits every row that is not deleted, in physical order, whatever the table's order.
template <class Visit>
Status forEachRow(table::Table& table, Visit visit) {
    table.setFilter({});
    const uint32_t rows = table.recordCount();
    for (uint32_t recno = 1; recno <= rows; ++recno) {
        if (!table.go(recno)) continue;  // deleted
        // An error ends the scan here, before goTop, so the table then stays on the failing row.
        if (Status status = visit(); !status) return status;
    }
    table.goTop();
    return Status::ok();
}

}  // namespace

Status purgeBlankVoucherRows(table::Table& table) {
    std::vector<int> numberFields;
    for (const auto& name : voucherNumberFields())
        if (int index = table.fieldIndex(name); index >= 0) numberFields.push_back(index);
    // Without this stop, all_of over an empty list would be true for every row and the purge would
    // empty the table.
    if (numberFields.empty())
        return Status::error(tableName(table) + ": no voucher number field to test");

    std::vector<uint32_t> blankRows;
    Status scanned = forEachRow(table, [&] {
        const bool blank = std::all_of(numberFields.begin(), numberFields.end(),
                                       [&](int index) { return isBlank(table.raw(index)); });
        if (blank) blankRows.push_back(table.recno());
        return Status::ok();
    });
    if (!scanned) return scanned;

    // Deleting waits until the scan is over, and pack comes last because it renumbers the rows
    // that blankRows refers to.
    for (uint32_t recno : blankRows) {
        if (!table.go(recno)) continue;
        if (Status status = table.deleteCurrent(); !status) return status;
    }
    if (Status status = table.pack(); !status) return status;
    table.goTop();
    return Status::ok();
}

Result<bool> hasOriginMarks(table::Table& table) {
    auto origin = originField(table);
    if (!origin) return origin.status();
    // The visitor below returns no error, so dropping the scan's status loses nothing.
    bool found = false;
    (void)forEachRow(table, [&] {
        found = found || !isBlank(table.raw(*origin));
        return Status::ok();
    });
    return found;
}

Status clearOriginMarks(table::Table& table) {
    auto origin = originField(table);
    if (!origin) return origin.status();
    return forEachRow(table, [&] {
        if (isBlank(table.raw(*origin))) return Status::ok();
        return table.replace(kOriginField, kBlankOrigin);
    });
}

bool hasWorkstationCatalog(const std::filesystem::path& dataFolder) {
    return table::tableExists(dataFolder, "MAYDM.DBF");
}

Status resetOriginMarksIfStandalone(const std::filesystem::path& dataFolder, Period period) {
    if (hasWorkstationCatalog(dataFolder)) return Status::ok();
    static constexpr std::array<std::string_view, 6> families = {"CT",   "CTCT", "HDDR",
                                                                 "HDDV", "TK",   "KHDM"};
    for (auto family : families) {
        auto opened = table::Table::open(periodFile(dataFolder, family, period), nullptr,
                                         table::OpenMode::ReadWrite);
        // A failure at HDDR leaves CT and CTCT already cleared; a second run passes over their
        // blank marks without writing.
        if (!opened) return opened.status();
        table::Table& table = **opened;
        if (Status status = clearOriginMarks(table); !status) return status;
        if (Status status = table.close(); !status) return status;
    }
    return Status::ok();
}

}  // namespace quvel::data
