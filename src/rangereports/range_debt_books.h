// The receivable and payable books over a range of months: chitiet_cn_nt, the detail book (each
// customer's block in SOCAI_CT: its opening at the start of the range from KHTH, one row per
// posting line between the book's account and the customer, its one-sided closing at the end),
// and tonghop_cn_nt, the summary (one CONGNO row per customer, marked when it also stands on the
// other debt account, with the range's title). Both ask the range with khoang_thang (every month
// checked for its tables), gather TKTH, KHTH and CTCTTH, and ask the kind and the customers with
// chitiet_cn_nt over KHTH (the customer range kept in the settings as soon as the dialog is
// confirmed). No posting check runs. Lines match the settings account exactly, as the month's
// books and the month roll do; lines whose customer lies in the range but is missing from KHTH
// are named in a note after the book. The detail book is shown in the layout the currency
// switches choose; the summary in its local or foreign layout, then copied into the export
// folder as congno.dbf. An empty book only says so.
#pragma once

#include "ledger/range_book_dialogs.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// Cancel, a refused or blank range, a month without data, a blank customer code and a kind other
// than PHAITHU and PHAITRA end the run, nothing built. A failure is shown and returned.
Status chitiet_cn_nt(shell::ShellContext& context, report::ReportService& reports,
                     shell::DialogService& dialogs);
Status tonghop_cn_nt(shell::ShellContext& context, report::ReportService& reports,
                     shell::DialogService& dialogs);

}  // namespace quvel::rangereports
