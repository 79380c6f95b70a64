// so_quy_nt, the cash and bank book over a range of months: the range is asked with
// khoang_thang (every month checked for its tables, the range kept in the settings), then the
// account with chitiet_soquy (the settings' cash account by default, both currency switches at
// "K" and "C"; the chosen account is not kept). No month-range work table is built and no
// posting check runs: month after month the account's block is written into SOCAI_CT from the
// month's own TK and CTCT and summed voucher by voucher into SOQUY, its running balance starting
// at the month's opening (cash payments and receipts re-keyed to "01" and "07" for an account
// beginning with 112). SOQUY is shown with soquy_lt, soquy_lt_nt or soquy_lt_nt1 (as the
// switches choose) in preview and then with the printer prompt, also when it is empty, and
// copied into the export folder as soquy.dbf.
#pragma once

#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// Cancel, a refused or blank range and a month without data end the run in the range dialog;
// Cancel in the account dialog, a blank account and a blank foreign-currency switch end it
// quietly. A month whose chart lacks the account stops the run there with "Taøi khoaûn khoâng
// toàn taïi!", SOCAI_CT and SOQUY holding the months before it, nothing shown or copied. A
// failure is shown and returned.
Status so_quy_nt(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs);

}  // namespace quvel::rangereports
