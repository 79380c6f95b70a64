// The voucher register bangke_ct of the working month: the posting lines of a date range and of
// the kinds switched on in khoang_ngay1, one row per line in BANGKE_CT, printed with the layout
// bangke_ct in preview and then with the printer prompt, and the table copied into the export
// folder d:\qv2007\bc_xls.
#pragma once

#include "books/khoang_ngay1.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::books {

// Cancel ends quietly. The choice is saved once made; a date outside the working month (the
// register's month rule) gets the date note and leaves the table as it was. An empty result
// says so and still copies the emptied table. A failure (a table that cannot be read or
// written, a report that cannot be shown, a copy that cannot be made) is shown and returned.
Status bangke_ct(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs);

}  // namespace quvel::books
