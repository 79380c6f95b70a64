// The 13th-month step of a run over a range of months: after each employee's history rows, the
// employee paid in the range's last month gets the 13th-month pay and the holiday bonus worked
// out from those rows (thirteenth_month.h), written into the last history row (whose luong13,
// until then the month's paid 13th-month pay, becomes the computed pay) and into a row of
// luong13. An employee whose last month with pay is earlier gets neither.
#pragma once

#include <string>
#include <vector>

#include "data/period.h"
#include "payroll/pay_range.h"
#include "payroll/thirteenth_month.h"
#include "platform/table/table.h"

namespace quvel::payroll {

// A row of luong13.
struct ThirteenthMonthRow {
    long stt = 0;
    std::string thang;                                  // MM/YYYY of the last history row
    std::string manv, honv, tennv, machucvu, mabophan;  // stored bytes, trailing blanks off
    ThirteenthMonthPay pay;
    long long sothang_lk = 0;
    long sothang_lv = 0;

    table::RowValues values() const;  // by luong13's field names
};

// What the history rows of one employee give the step; `lastMonth` is the range's end.
ServiceHistory serviceHistory(const std::vector<RangePayRow>& rows, data::Period lastMonth);

// The step over every employee of `histories`, in their order: the last history rows of the
// employees who qualify amended, and their luong13 rows, numbered from 1; `step` is told each
// employee.
std::vector<ThirteenthMonthRow> applyThirteenthMonth(std::vector<EmployeeHistory>& histories,
                                                     data::Period lastMonth,
                                                     const EmployeeStep& step = {});

}  // namespace quvel::payroll
