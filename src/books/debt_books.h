// The receivable and payable books of the working month over a range of customers chosen with
// chitiet_cn: chitiet_cn, the detail book (SOCAI_CT, one block per customer), and tonghop_cn, the
// summary (CONGNO, one row per customer, copied into the export folder as congno.dbf). Both keep
// the chosen range in the settings as soon as the dialog is confirmed, say when nothing met the
// conditions (and then print nothing), and name, after the book, the lines on the account whose
// customer lies in the range but is missing from the catalog.
#pragma once

#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::books {

// Cancel ends the book with the settings as they were; an empty kind or customer code ends it
// after the range was kept. A failure, a failed export copy included, is shown and returned.
Status chitiet_cn(shell::ShellContext& context, report::ReportService& reports,
                  shell::DialogService& dialogs);
Status tonghop_cn(shell::ShellContext& context, report::ReportService& reports,
                  shell::DialogService& dialogs);

}  // namespace quvel::books
