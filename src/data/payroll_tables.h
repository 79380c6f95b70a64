// Record layouts of the payroll tables: the month's copy of the employee master and the month's
// pay lines (any number per employee, the first one entered being the one most reports read),
// both period tables (stem + MMYYYY, one file per working month); and the tables kept once in
// the data folder: the position catalog, the employee notes with their photos, the result table
// of the payroll check, the print table of the pay slip and the month pay sheets, and the work
// tables of the reports over a range of months.
#pragma once

#include <array>
#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

// The longest finding the payroll check writes: a label and a ten-character number, or an
// expected amount too wide for ten characters written in full (up to 19 with sign and points).
inline constexpr int kPayrollFindingWidth = 68;

const table::RecordLayout& employeeLayout();       // NV, tags MANV, MABOPHAN, MACHUCVU
const table::RecordLayout& payLineLayout();        // LG, tag MANV
const table::RecordLayout& positionLayout();       // CHUCVU, tag MACHUCVU
const table::RecordLayout& employeeNotesLayout();  // GHICHU_NV (memo and photo), tag MANV
const table::RecordLayout& payrollCheckLayout();   // KQKT_LUONG, no tags
const table::RecordLayout& payrollPrintLayout();   // ND1_LUONG, no tags

// The pay-line fields that the reports over a range of months sum, in their order there.
inline constexpr std::array<const char*, 21> kSummedPayFields{
    "lcb",       "pcnl",    "ngaychuan", "ngaycong", "truphep",  "chinhsach", "luongnc",
    "pcdoanhso", "pchqabc", "pcdatdo",   "luong13",  "tongcong", "trubhxh",   "trubhyt",
    "thuetncn",  "tamung",  "cuocdt",    "thechan",  "trukhac",  "conlanh",   "bhtn"};

// The work tables of the reports over a range of months, in the data folder, each refilled by
// every run: the range's employees (NV's fields); the month's sums per employee; the report
// rows (history or summary, with the 13th-month figures); the 13th-month pay per employee.
const table::RecordLayout& rangeEmployeesLayout();   // NVTH, tag MANV
const table::RecordLayout& monthPaySumsLayout();     // LUONG_TH, tag MANV
const table::RecordLayout& rangePayRowsLayout();     // LUONG_TH1, no tags
const table::RecordLayout& thirteenthMonthLayout();  // LUONG13, tag MANV

// The layouts above, in that order.
const std::vector<const table::RecordLayout*>& payrollLayouts();

}  // namespace quvel::data
