// The three catalog list reports of the menu: dmkh (the working month's customers and
// suppliers), dmtk (the working month's chart of accounts) and dmnhom (the goods groups). Each
// asks for a range of codes, remembers it in the settings, fills its work table (DMKH, DMTK,
// DMNHOM in the data folder) in code order with a running number, shows the report of the same
// name in preview and then the printer prompt; dmkh and dmtk then copy the work table into the
// export folder "d:\qv2007\bc_xls" (mapped under the program root). The menu is disabled while
// a list runs and rebuilt on every way out; every table is closed on every way out.
//
// Cancel, and a range with an empty end, end the run quietly. A failure (a table that cannot be
// opened or written, a report that cannot be shown, an export copy that fails) is shown in a
// message box and returned.
#pragma once

#include <string_view>

#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/reports/range_dialogs.h"
#include "shell/shell_context.h"

namespace quvel::shell {

inline constexpr std::string_view kExportFolder = "d:\\qv2007\\bc_xls";

Status dmkh(ShellContext& context, report::ReportService& reports, RangeDialogs& dialogs);
Status dmtk(ShellContext& context, report::ReportService& reports, RangeDialogs& dialogs);
Status dmnhom(ShellContext& context, report::ReportService& reports, RangeDialogs& dialogs);

}  // namespace quvel::shell
