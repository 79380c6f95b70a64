// A pay line of LG as the figures of the pay formulas, read from the table's current row.
#pragma once

#include "payroll/pay_formulas.h"
#include "platform/table/table.h"

namespace quvel::payroll {

// The figures of the current row of a table with LG's fields. Requires: !lines.eof().
PayLine readPayLine(const table::Table& lines);

}  // namespace quvel::payroll
