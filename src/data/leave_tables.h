// Record layouts of the leave tables, kept once in the data folder for every month: the leave
// reason catalog, each employee's leave entries (any number per employee, none checked against
// another), and the work table of the leave-days report.
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& leaveReasonLayout();  // LYDO, tag MALYDO
const table::RecordLayout& leaveLayout();        // NGHIPHEP, tags MANV, MALYDO
const table::RecordLayout& leaveDaysLayout();    // BC10, no tags

const std::vector<const table::RecordLayout*>& leaveLayouts();

}  // namespace quvel::data
