// The month pay sheets bangluong_bp (by department) and bangluong_cv (by position): the print
// table nd1_luong emptied first, the range asked from the catalog's first and last code
// (khoang_bp, khoang_cv), the rows of the range's employees with a pay line written into it
// (pay_sheets.h), the layout bangluong_nv shown over them in preview and the table copied into
// the report export folder. Cancel or a blank bound ends the run with nd1_luong left empty.
#pragma once

#include "platform/base/status.h"
#include "shell/program_host.h"

namespace quvel::payroll {

Status bangluong_bp(const shell::ProgramHost& host);
Status bangluong_cv(const shell::ProgramHost& host);

}  // namespace quvel::payroll
