// The ledgers of a range of accounts over a range of months: socai_chitiet_nt, the detailed
// ledger (one row per posting line, restated month by month: every row of a month carries the
// month's opening and closing, each month opening on the account's previous closing), and
// socai_tonghop_nt, the summary ledger (one row per pair of debit and credit account with the
// pair's standard text, the range's opening and closing). Both ask the range with khoang_thang
// (every month checked for its tables), gather TKTH and CTCTTH (the lines stamped with their
// month), ask the accounts with khoang_tk_nt over TKTH (the range and level switches kept in the
// settings, a blank account ending the run after they are kept), run the range posting check
// (its findings shown; the run goes on), fill SOCAI_CT and show it in the layout the currency
// switches choose, in preview and then with the printer prompt, also when it is empty (after the
// no-data message). The detailed ledger copies SOCAI_CT into the export folder.
#pragma once

#include <optional>
#include <string_view>

#include "ledger/balance_month.h"
#include "ledger/balance_range.h"
#include "ledger/range_book_dialogs.h"
#include "ledger/range_period.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// Cancel, a refused or blank range, a month without data and a blank account end the run with
// their messages, nothing built. A failure (a table that cannot be read or written, a report
// that cannot be shown, an export copy that cannot be made) is shown and returned.
// What the ledgers over a range share once the range is chosen: the months of `period` gathered
// by `program`'s consolidation variant, the accounts asked with khoang_tk_nt and kept, the range
// posting check shown, and the gathered range read. Nothing when the accounts' dialog ends the
// run; a failure is shown and returned.
struct GatheredLedger {
    ledger::KhoangTkNt chosen;
    ledger::LedgerChoice choice;
    ledger::BookPeriod range;
};
Result<std::optional<GatheredLedger>> gatherLedgerRange(shell::ShellContext& context,
                                                        report::ReportService& reports,
                                                        shell::DialogService& dialogs,
                                                        const ledger::RangePeriod& period,
                                                        std::string_view program);

Status socai_chitiet_nt(shell::ShellContext& context, report::ReportService& reports,
                        shell::DialogService& dialogs);
Status socai_tonghop_nt(shell::ShellContext& context, report::ReportService& reports,
                        shell::DialogService& dialogs);

}  // namespace quvel::rangereports
