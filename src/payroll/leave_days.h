// The leave-days report's rows, worked out as values: for each employee of the working month
// whose code lies in a range, in code order, the sum of the leave days of the entries dated in a
// range of dates (the entry's own date ngay decides, not its first or last day of leave), with
// the employee's names, position, department and one day's pay. An employee whose entries in the
// range add up to nothing gets no row; the rows are numbered from 1 without gaps.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::payroll {

// The days from the first to the last day of a leave, both counted: what the leave form offers
// in its days box. Nothing while either date is blank.
std::optional<text::Decimal> offeredLeaveDays(Date tungay, Date denngay);

// One day's pay: the base salary lcb divided by 26, rounded half away from zero to a whole unit.
text::Decimal oneDayPay(text::Decimal lcb);

// The report's range as the dialog gave it: the employee codes (compared as the padded codes
// are, both included) and the dates (both included).
struct LeaveDaysChoice {
    std::string manv1, manv2;
    Date ngay1, ngay2;
};

// Told of each employee of the code range walked (from 1, of `count`) with its code, trimmed.
using LeaveDaysStep = std::function<void(long position, long count, std::string_view code)>;

// The rows of BC10 over the month's NV, NGHIPHEP, CHUCVU and BOPHAN of `dataFolder`. A leave
// table not yet made holds no leave; a missing or unreadable NV is the error.
Result<std::vector<table::RowValues>> leaveDaysRows(const std::filesystem::path& dataFolder,
                                                    data::Period month,
                                                    const LeaveDaysChoice& choice,
                                                    const LeaveDaysStep& step = {});

}  // namespace quvel::payroll
