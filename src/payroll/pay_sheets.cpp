/*
 * Loads a month into memory, picks and orders the employees of a range, and turns them into print
 * rows. readSheetMonth comes first; sheetEmployees then returns indexes into that month, and
 * paySheetRows needs the same month and choice along with them. Pay lines are matched to employees
 * by manv, with trailing blanks stripped on both sides so that the keys agree.
 */
#include "payroll/pay_sheets.h"

#include <algorithm>

#include "data/payroll_tables.h"
#include "platform/table/row_value.h"
#include "platform/text/compare.h"

namespace quvel::payroll {

namespace {

// The employee field that the range test and the progress text use; any kind other than
// PositionSheet gets the department code.
const char* keyOf(PrintRowKind kind) {
    return kind == PrintRowKind::PositionSheet ? "machucvu" : "mabophan";
}

Result<std::unique_ptr<table::Table>> openForReading(const std::filesystem::path& file,
                                                     const table::RecordLayout& layout) {
    return table::Table::open(file, &layout, table::OpenMode::ReadOnly);
}

}  // namespace

Result<SheetMonth> readSheetMonth(const PayrollFiles& files) {
    SheetMonth month;
    auto employees = openForReading(files.employees, data::employeeLayout());
    if (!employees) return employees.status();
    table::Table& nv = **employees;
    month.employees.reserve(nv.count());
    // The rows are kept in the order read, which the stable sort in sheetEmployees later relies on
    // for equal keys.
    for (nv.goTop(); !nv.eof(); nv.skip()) month.employees.push_back(nv.row());
    if (Status closed = nv.close(); !closed) return closed;

    auto lines = openForReading(files.payLines, data::payLineLayout());
    if (!lines) return lines.status();
    table::Table& lg = **lines;
    const int code = lg.fieldIndex("manv");
    for (lg.goTop(); !lg.eof(); lg.skip()) {
        std::string key = text::trimRight(lg.raw(code));
        // The first line met for a code wins. If records 1 and 5 carry the same code, record 5 is
        // passed over.
        if (!month.firstLines.contains(key)) month.firstLines.emplace(std::move(key), lg.row());
    }
    if (Status closed = lg.close(); !closed) return closed;
    return month;
}

bool inSheetRange(std::string_view code, const SheetChoice& choice) {
    const std::string value = text::trimRight(code);
    const std::string from = text::trimRight(choice.from);
    const std::string to = text::trimRight(choice.to);
    // The prefix tests let a short bound take in longer codes. From "02" to "1", the code "15" is
    // in only because it starts with "1", as "15" < "1" is false; "02A" is in too, while "01" and
    // "2" are out.
    return (value.starts_with(from) || value > from) && (value.starts_with(to) || value < to);
}

std::vector<size_t> sheetEmployees(const SheetMonth& month, const SheetChoice& choice) {
    const char* key = keyOf(choice.kind);
    std::vector<size_t> walked;
    for (size_t i = 0; i < month.employees.size(); ++i)
        if (inSheetRange(table::storedValue(month.employees[i], key), choice)) walked.push_back(i);
    // The sort keys as stored (blank-padded): the department code and then the position code,
    // or the position code alone; equal keys keep the entry order.
    std::vector<std::string> keys(month.employees.size());
    // Each key sits at its employee's own index, so the sort can look it up by the values in
    // `walked`; the slots of other employees stay empty. The padding keeps the two codes apart: "1
    // " with "2A" sorts before "12" with "A ", whereas without blanks both would read "12A".
    for (size_t i : walked) {
        const table::RowValues& employee = month.employees[i];
        keys[i] = choice.kind == PrintRowKind::PositionSheet
                      ? std::string(table::storedValue(employee, "machucvu"))
                      : std::string(table::storedValue(employee, "mabophan")) +
                            std::string(table::storedValue(employee, "machucvu"));
    }
    std::stable_sort(walked.begin(), walked.end(),
                     [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    return walked;
}

std::vector<table::RowValues> paySheetRows(const SheetMonth& month, const SheetChoice& choice,
                                           const std::vector<size_t>& walked,
                                           std::string_view tieude, const SheetStep& step) {
    const char* key = keyOf(choice.kind);
    std::vector<table::RowValues> rows;
    long position = 0;
    for (size_t i : walked) {
        const table::RowValues& employee = month.employees[i];
        if (step) step(++position, text::trimmed(table::storedValue(employee, key)));
        const auto line =
            month.firstLines.find(text::trimRight(table::storedValue(employee, "manv")));
        // The skip comes after the progress step but before the numbering. If the second of three
        // employees has no pay line, the steps count 1, 2, 3 and the rows are numbered 1, 2
        // without a gap.
        if (line == month.firstLines.end()) continue;
        rows.push_back(payrollPrintRow(choice.kind, {employee, &line->second},
                                       long(rows.size() + 1), tieude));
    }
    return rows;
}

}  // namespace quvel::payroll
