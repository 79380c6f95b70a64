// Record layouts of the payroll tables: the month's copy of the employee master and the month's
// pay lines (any number per employee, the first one entered being the one most reports read).
// Both are period tables (stem + MMYYYY, one file per working month).
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& employeeLayout();  // NV, tags MANV, MABOPHAN, MACHUCVU
const table::RecordLayout& payLineLayout();   // LG, tag MANV

// The two layouts above, in that order.
const std::vector<const table::RecordLayout*>& payrollLayouts();

}  // namespace quvel::data
