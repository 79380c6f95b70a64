/*
 * Builds small table folders on disk and reads them back as plain strings. Rows are written
 * through makeTable and addRows, which turn field/value pairs into rows with rowOf and close the
 * table before returning, so a later open starts from a finished file. Layouts are looked up by
 * the file's stem, except where makeCompany passes one itself. A failed create, open or append
 * ends the whole process through check, so callers get no status to test.
 */
#include "shell/roll/roll_fixture.h"

#include <cstdio>
#include <cstdlib>

#include "data/layout_registry.h"
#include "data/settings_table.h"
#include "data/stock_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::testing {

namespace {

// A fixture that cannot be built is a broken test, not a finding: stop with the reason.
void check(const Status& status, const std::filesystem::path& file) {
    if (status) return;
    std::fprintf(stderr, "fixture %s: %s\n", file.string().c_str(), status.message().c_str());
    std::abort();
}

// The status is checked before the value is moved out, so value() is not reached on a failed
// result.
template <class T>
T take(Result<T> result, const std::filesystem::path& file) {
    check(result.status(), file);
    return std::move(result).value();
}

// The stem drops folder and extension, so TK052007.DBF is looked up as TK052007. A missing layout
// aborts inside check, which keeps the dereference below from seeing null.
const table::RecordLayout& layoutOf(const std::filesystem::path& file) {
    const table::RecordLayout* layout = data::findLayout(file.stem().string());
    if (!layout) check(Status::error("no layout for this table"), file);
    return *layout;
}

}  // namespace

// Names and values are parallel lists: index i in one belongs to index i in the other, in the
// order given.
table::RowValues rowOf(const Fields& fields) {
    table::RowValues row;
    for (const auto& [name, value] : fields) {
        row.names.push_back(name);
        row.values.push_back(value);
    }
    return row;
}

void makeTable(const std::filesystem::path& file, const table::RecordLayout& layout,
               const std::vector<Fields>& rows) {
    auto created = take(table::Table::create(file, layout), file);
    for (const Fields& row : rows) check(created->appendRow(rowOf(row)), file);
    check(created->close(), file);
}

void addRows(const std::filesystem::path& folder, std::string_view family, data::Period period,
             const std::vector<Fields>& rows) {
    const std::filesystem::path file = data::periodFile(folder, family, period);
    // A missing table is first created empty and closed, so both cases go on through the same
    // read-write open. Rows already in an existing table are kept.
    if (!std::filesystem::exists(file)) makeTable(file, layoutOf(file));
    auto opened = openTable(file, true);
    for (const Fields& row : rows) check(opened->appendRow(rowOf(row)), file);
    check(opened->close(), file);
}

std::unique_ptr<table::Table> openTable(const std::filesystem::path& file, bool writable) {
    return take(table::Table::open(file, &layoutOf(file),
                                   writable ? table::OpenMode::ReadWrite : table::OpenMode::ReadOnly),
                file);
}

std::unique_ptr<table::Table> openPeriod(const std::filesystem::path& folder,
                                         std::string_view family, data::Period period,
                                         bool writable) {
    return openTable(data::periodFile(folder, family, period), writable);
}

std::vector<table::RowValues> allRows(const std::filesystem::path& file) {
    // Opened without a layout, so a table whose stem has no registered layout can be read too;
    // openTable would abort on it.
    auto opened = take(table::Table::open(file), file);
    std::vector<table::RowValues> rows;
    for (opened->goTop(); !opened->eof(); opened->skip()) rows.push_back(opened->row());
    return rows;
}

RowsByKey rowsByKey(const std::filesystem::path& file, bool byNumber) {
    RowsByKey rows;
    int number = 0;
    for (const table::RowValues& row : allRows(file)) {
        // Rows whose first values differ only in trailing blanks share one entry, and the later
        // row overwrites the fields of the earlier. Running numbers are text keys, so the map
        // orders "10" before "2".
        auto& fields = rows[byNumber ? std::to_string(number++) : text::trimRight(row.values[0])];
        for (size_t i = 0; i < row.names.size(); ++i)
            fields[text::upperAscii(row.names[i])] = text::trimmed(row.values[i]);
    }
    return rows;
}

void makeEmptyMonth(const std::filesystem::path& dataFolder, data::Period month) {
    for (const std::string& family : data::monthFamilies()) {
        const std::filesystem::path file = data::periodFile(dataFolder, family, month);
        makeTable(file, layoutOf(file));
    }
}

void makeCompany(const std::filesystem::path& dataFolder, data::Period month, int closingDay) {
    // The folder must exist before the first table is created in it; one that is already there is
    // accepted.
    std::filesystem::create_directories(dataFolder);
    makeTable(table::resolveTableFile(dataFolder, "BienChung.dbf"), data::settingsLayout(),
              {{{"thang", data::monthText(month)},
                {"nam", data::yearText(month)},
                {"ngaykhoaso", std::to_string(closingDay)},
                {"tk_phaithu", "131"},
                {"tk_phaitra", "331"}}});
    makeTable(table::resolveTableFile(dataFolder, "NHOMDM_HH.DBF"), data::stockGroupLayout());
    makeTable(table::resolveTableFile(dataFolder, "DLNX.DBF"), data::stockMovementLayout());
    makeEmptyMonth(dataFolder, month);
}

std::string vniText(std::string_view shown) { return text::vni(shown); }

}  // namespace quvel::testing
