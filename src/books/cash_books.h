// The cash book so_quy and the bank book so_tiengoi of the working month: the account chosen
// with chitiet_soquy (the settings' cash or bank account by default, kept in tutk after OK) is
// booked into SOCAI_CT, then summed voucher by voucher into SOQUY with its running balance,
// shown in preview and then with the printer prompt in the layout the currency switches choose,
// and SOQUY is copied into the export folder (as soquy.dbf or sotiengoi.dbf).
#pragma once

#include "ledger/chitiet_soquy.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::books {

// Cancel and an empty account end the book quietly. An account the chart lacks, and an account
// with nothing to show, are said and end the book without report or copy (SOQUY keeps the rows
// of the previous run). A failure, a failed export copy included, is shown and returned.
Status so_quy(shell::ShellContext& context, report::ReportService& reports,
              shell::DialogService& dialogs);
Status so_tiengoi(shell::ShellContext& context, report::ReportService& reports,
                  shell::DialogService& dialogs);

}  // namespace quvel::books
