// bk_03gtgt, the list of the working month's purchase invoices and documents (HDDV): the
// switches are asked with khoang_dauvao (opened with the presets), the list is the plain one
// (BINHTHUONG: by date, thinned by the document-type and declarability switches, numbered 1 to
// n) or the grouped one (THONGTU60: by declaration class, the four standard classes each once,
// the lines not declared left out when bc7 is "K"), titled "Thaùng MM naêm YYYY" from the
// settings. BK_02GTGT is shown with the layout bk_03gtgt or bk_03gtgt_TT60 in preview and then
// with the printer prompt (or the no-data message), and copied into the export folder as
// bk_03gtgt, also when it is empty.
#pragma once

#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::statements {

// Cancel and a blank bc1 to bc7 end the run quietly, nothing changed; a layout switch that
// begins with neither layout name lists nothing. A failure is shown and returned.
Status bk_03gtgt(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs);

}  // namespace quvel::statements
