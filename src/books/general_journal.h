// The general journal so_nkc of the working month: the posting lines of a date range chosen with
// khoang_ngay, laid out voucher by voucher as journal rows (SO_NKC, with the last voucher's rows
// and lines left in SO_NKC1 and SO_NKC2) beside the flat list of the lines (SO_NKC_XLS), printed
// with the layout so_nkc in preview and then with the printer prompt, and both tables copied into
// the export folder d:\qv2007\vs_quvel\ddata1.
#pragma once

#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::books {

// "Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh" (VNI): a date outside the working month.
const std::string& journalDateNote();

// Cancel ends quietly. The dates are saved once chosen; a date outside the working month (by the
// closing-day rule of voucher entry) gets the note above and leaves the tables as they were. An
// empty result says so and still copies the emptied tables. A failure (a table that cannot be
// read or written, a report that cannot be shown, a copy that cannot be made) is shown and
// returned.
Status so_nkc(shell::ShellContext& context, report::ReportService& reports,
              shell::DialogService& dialogs);

}  // namespace quvel::books
