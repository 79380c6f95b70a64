// so_nkc_nt, the general journal over a range of months: the range is asked with khoang_thang
// (every month checked for its tables, the range kept in the settings); no month-range work
// table is built and no posting check runs: the walk reads each month's own TK and CTCT and lays
// every voucher out by the journal's row rules, month after month, into SO_NKC (every row with
// its month in thang; a blank row between two vouchers of one month, none between months),
// with the last voucher's rows and lines in SO_NKC1 and SO_NKC2 and every posting line of the
// range in SO_NKC_XLS (with its month and the range "MM/YYYY->MM/YYYY"). SO_NKC is shown with the
// layout so_nkc_nt in preview and then with the printer prompt, or the no-data message given;
// both tables are then copied into the export folder as so_nkc.dbf and so_nkc_xls.dbf, also when
// the journal is empty.
#pragma once

#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// Cancel, a refused or blank range and a month without data end the run with their messages,
// nothing built or copied. A failure (a table that cannot be read or written, a report that
// cannot be shown, an export copy that cannot be made) is shown and returned.
Status so_nkc_nt(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& rangeDialogs);

}  // namespace quvel::rangereports
