// bang_cdps_nt, the trial balance over a range of months: the range is asked with khoang_thang
// and every month of it checked for its tables, TKTH and CTCTTH are gathered from the months
// (the lines stamped with their month), the level switches are asked with khoang_cap (kept in
// the settings, then a blank one refused), the range posting check lists its findings in KQKT
// (previewed with kqkt_tkcon when there are any; the run goes on), and the trial-balance build
// runs over the gathered tables with the title "Töø thaùng MM/YYYY -> MM/YYYY" (the range the
// settings just kept), its rows ending with the totals row over the level-1 accounts. BANG_CDPS
// is shown with the layout bang_cdps_nt, or the no-data message given, and copied into the
// export folder as bang_cdps, as the month's trial balance does.
//
// The range opens on its first month's openings: an account that only a later month holds opens
// at 0 (the posting check names it when that month gives it an opening).
#pragma once

#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// Cancel, a refused or blank range, a month without data and a blank switch end the run with
// their messages, no trial balance made. A failure (a table that cannot be read or written, a
// report that cannot be shown, an export copy that cannot be made) is shown and returned.
Status bang_cdps_nt(shell::ShellContext& context, report::ReportService& reports,
                    shell::DialogService& dialogs);

}  // namespace quvel::rangereports
