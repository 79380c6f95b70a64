// The rows of the month pay sheets, worked out as values: the working month's employees of a
// range of departments (bangluong_bp) or of positions (bangluong_cv), each with a pay line, in
// the sheet's order, each row made from the employee's NV row and first pay line
// (pay_sheet_row.h). The order is made in memory (a stable sort over the rows in entry order);
// no temporary index file is written.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "payroll/pay_sheet_row.h"
#include "payroll/payroll_month.h"
#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::payroll {

// The month as the pay sheets read it: NV's rows in entry order, and the first pay line of each
// code of LG (the one entered first), by the code without its trailing blanks.
struct SheetMonth {
    std::vector<table::RowValues> employees;
    std::unordered_map<std::string, table::RowValues> firstLines;
};

Result<SheetMonth> readSheetMonth(const PayrollFiles& files);

// Which sheet, and its range of codes as the dialog gave them (blank-padded or not).
struct SheetChoice {
    PrintRowKind kind = PrintRowKind::DepartmentSheet;
    std::string from, to;
};

// Whether `code` lies in the range, compared as text, trailing blanks off: a code lies in it
// when it is not less than `from` and not greater than `to`, a code that begins with a bound
// counting as equal to it (so a bound typed as part of a code takes every code that begins with
// it). A blank code lies in no range that starts above blank.
bool inSheetRange(std::string_view code, const SheetChoice& choice);

// The employees of the range in the sheet's order: the department sheet by department code,
// then position code, then entry order; the position sheet by position code, then entry order.
// Positions into `month.employees`.
std::vector<size_t> sheetEmployees(const SheetMonth& month, const SheetChoice& choice);

// Told of each employee walked (from 1) with its department (or position) code, trimmed.
using SheetStep = std::function<void(long position, std::string_view code)>;

// The rows of nd1_luong: one per employee of `walked` (sheetEmployees) that has a pay line,
// numbered from 1 in that order, each titled `tieude`.
std::vector<table::RowValues> paySheetRows(const SheetMonth& month, const SheetChoice& choice,
                                           const std::vector<size_t>& walked,
                                           std::string_view tieude, const SheetStep& step = {});

}  // namespace quvel::payroll
