// The two ledgers of the working month: socai_chitiet, the detailed ledger (one printed row per
// posting line), and socai_tonghop, the summary ledger (one printed row per account pair), of a
// range of accounts chosen with khoang_tk. Each remembers the range and the level switches in
// the settings, fills SOCAI_CT, says when nothing met the conditions and prints the empty book
// all the same, in preview and then with the printer prompt, in the layout the currency switches
// choose. No export copy is made.
#pragma once

#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::books {

// Cancel and an empty from- or to-account end the book quietly, the settings as they were. A
// failure (a table that cannot be read or written, a report that cannot be shown) is shown and
// returned.
Status socai_chitiet(shell::ShellContext& context, report::ReportService& reports,
                     shell::DialogService& dialogs);
Status socai_tonghop(shell::ShellContext& context, report::ReportService& reports,
                     shell::DialogService& dialogs);

}  // namespace quvel::books
