// bk_02gtgt, the list of the working month's sales VAT invoices (HDDR): the switches are asked
// with khoang_daura (opened with the presets), the list is the plain one (BINHTHUONG: by date,
// thinned by the rate and declarability switches, numbered 1 to n) or the grouped one
// (THONGTU60: every invoice by rate, the four standard rates each once), titled "Thaùng MM naêm
// YYYY" from the settings, each invoice with its customer's and goods group's particulars and
// its note (a cancelled invoice's "Huûy"). BK_02GTGT is shown with the layout bk_02gtgt or
// bk_02gtgt_tt60 in preview and then with the printer prompt (or the no-data message when no row
// is listed), and copied into the export folder as bk_02gtgt, also when it is empty.
#pragma once

#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::statements {

// Cancel and a blank rate or declarability switch end the run quietly, nothing changed; a
// layout switch that begins with neither layout name lists nothing. A failure (a table that
// cannot be read or written, a report that cannot be shown, an export copy that cannot be made)
// is shown and returned.
Status bk_02gtgt(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs);

}  // namespace quvel::statements
