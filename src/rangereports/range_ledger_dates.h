// socai_ct_ngay, the detailed ledger of a range of accounts between two dates that may lie in
// different months: the dates are asked with khoang_ngay and mapped to their months by the
// closing day (every month checked for its tables), TKTH, KHTH and CTCTTH are gathered without
// the month stamp, the accounts asked with khoang_tk_nt as the ledgers over months ask them, and
// the range posting check runs. Each account's balance at the from-date (its opening of the
// range and the lines before that date) is written into TKTH_NHAP and put in place of its
// openings in TKTH; the ledger then lists the lines from the from-date to the to-date, both
// included, on those openings, into SOCAI_CT (no month on its rows, no restatement), shown in the
// layout the currency switches choose, also when empty (after the no-data message). No export
// copy is made.
#pragma once

#include "ledger/range_book_dialogs.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// Cancel, a refused or blank date range, a month without data and a blank account end the run
// with their messages, nothing built. A failure is shown and returned.
Status socai_ct_ngay(shell::ShellContext& context, report::ReportService& reports,
                     shell::DialogService& dialogs);

}  // namespace quvel::rangereports
