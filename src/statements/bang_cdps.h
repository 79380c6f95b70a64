// bang_cdps, the trial balance of the working month: the level switches are asked with
// khoang_cap (opened with the last ones kept in the settings, which keep the new ones unless one
// is blank), the trial-balance build runs over the month's TK and CTCT with the title "Thaùng
// MM/YYYY" and ends with the totals row over the level-1 accounts, BANG_CDPS is shown with the layout bang_cdps in preview and then with the printer
// prompt (or the no-data message when no account is listed), and the table is copied into the
// export folder as bang_cdps, also when it is empty.
#pragma once

#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::statements {

// Cancel and a blank switch end the run quietly, nothing changed. A failure (a table that
// cannot be read or written, a report that cannot be shown, an export copy that cannot be made)
// is shown and returned.
Status bang_cdps(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs);

}  // namespace quvel::statements
