/*
 * Asks which account levels to list, builds the working month's trial balance from that month's
 * chart and posting lines, and shows it. The month is settled before the dialog opens, and the
 * answer is saved to the settings before it drives the build. The rows then pass in memory to the
 * report. A cancelled dialog returns success, while a failed step is shown to the user and its
 * status returned.
 */
#include "statements/bang_cdps.h"

#include "data/account_table.h"
#include "data/period.h"
#include "ledger/cash_book.h"
#include "ledger/khoang_cap.h"
#include "ledger/trial_balance.h"
#include "ledger/trial_balance_report.h"
#include "platform/table/table.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::statements {

namespace {

// Both tables are opened read-only, so the build cannot change the month's files. Errors go back
// as a status, which the caller shows.
Result<std::vector<ledger::TrialBalanceRow>> monthRows(const std::filesystem::path& dataFolder,
                                                       data::Period month,
                                                       const ledger::TrialBalanceChoice& choice,
                                                       Prompter& prompter) {
    auto chart = table::Table::open(data::periodFile(dataFolder, "TK", month),
                                    &data::accountLayout(), table::OpenMode::ReadOnly);
    if (!chart) return chart.status();
    // The chart is put in account order before the build receives it; if that order cannot be set,
    // the run ends here instead of listing accounts in stored order.
    if (Status ordered = (*chart)->setOrder("sotk"); !ordered) return ordered;
    auto lines = table::Table::open(data::periodFile(dataFolder, "CTCT", month), nullptr,
                                    table::OpenMode::ReadOnly);
    if (!lines) return lines.status();
    Progress progress = prompter.startProgress();
    return ledger::buildTrialBalance(**chart, **lines, choice, progress);
}

}  // namespace

Status bang_cdps(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs) {
    shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context.prompter, run.month().status());
    const shell::Session& session = context.session;

    auto start = ledger::khoangCapFromSettings(session.ddata1);
    if (!start)
        return shell::tellFailure(context, "Không đọc được thông số đã chọn: ", start.status());
    const ledger::KhoangCap chosen = dialogs.ask(*start);
    // This return stands before the save, so a cancelled or incomplete answer leaves the last
    // switches in the settings.
    if (!chosen.btv || ledger::hasBlankSwitch(chosen)) return Status::ok();
    if (Status saved = ledger::saveKhoangCap(session.ddata1, chosen); !saved)
        return shell::tellFailure(context, "Không ghi được thông số đã chọn: ", saved);

    const data::Period month = *run.month();
    const ledger::TrialBalanceChoice choice{
        ledger::switchOn(chosen.cap1), ledger::switchOn(chosen.cap2),
        ledger::monthTitle(data::monthText(month), data::yearText(month)), true};
    auto rows = monthRows(session.ddata1, month, choice, context.prompter);
    if (!rows)
        return shell::tellFailure(context, "Không đọc được số liệu của tháng: ", rows.status());
    return ledger::showTrialBalance(context, reports, *rows, "bang_cdps",
                                    shell::monthParameters(session));
}

}  // namespace quvel::statements
