// The bulk voucher print in_chungtu of the working month: every voucher of one kind whose number
// lies in the range chosen with the dialog in_chungtu, laid out one after another in DL_IN_CT
// (bulk_print_rows.h) and printed once with the kind's layout (phieuthu_n, phieuchi_n,
// phieubc_n, phieubn_n or phieu_ht_n) in preview and then with the printer prompt. Before it
// lays anything out it removes for good the month's CT and CTCT rows that carry no voucher
// number. Its registration puts it into the command registry for the program and the headless
// runner alike.
#pragma once

#include <string>
#include <string_view>

#include "books/bulk_print_dialog.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_host.h"
#include "shell/shell_context.h"

namespace quvel::books {

// Cancel ends quietly. After OK the choice is saved, the bounds padded to four digits as above;
// an empty parameter or a kind other than the seven then ends without printing. The purge of the
// month's rows without a number runs whatever the range selects. A range that selects no row
// says so. A failure (a table that cannot be read or written, a report that cannot be shown) is
// shown and returned.
Status in_chungtu(shell::ShellContext& context, report::ReportService& reports,
                  shell::DialogService& dialogs);

// Adds in_chungtu, named with its dialog's variables (loaict1, tuso1, denso1), asking it of the
// host's dialog service.
// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerBulkPrintPrograms(shell::ProgramHost& host);

}  // namespace quvel::books
