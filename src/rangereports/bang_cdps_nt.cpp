/*
 * Runs the trial balance over a range of months as one fixed sequence, each step leaving early on
 * failure or refusal. The steps hand data on through the settings and tables of session.ddata1 as
 * well as through values, so their order matters: the title reads back the months the range dialog
 * kept, and rangeRows opens tables that the consolidation must have filled first.
 */
#include "rangereports/bang_cdps_nt.h"

#include "data/range_tables.h"
#include "ledger/consolidation.h"
#include "ledger/khoang_cap.h"
#include "ledger/posting_check.h"
#include "ledger/range_period.h"
#include "ledger/trial_balance.h"
#include "ledger/trial_balance_report.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::rangereports {

namespace {

namespace fs = std::filesystem;

// "Töø thaùng " + tuthang + " -> " + denthang, both trimmed, as the settings keep them.
Result<std::string> rangeTitle(const fs::path& dataFolder) {
    // Either setting that cannot be read ends the title with that read's status.
    auto from = shell::readSettingText(dataFolder, "tuthang");
    if (!from) return from.status();
    auto to = shell::readSettingText(dataFolder, "denthang");
    if (!to) return to.status();
    return text::vni("Töø thaùng ") + text::trimmed(*from) + " -> " + text::trimmed(*to);
}

// Builds the report rows from the two gathered tables, both opened read-only and held only for
// this call. The chart is put in sotk order before the build gets it, and the progress view starts
// only after both tables are open, so a failed opening shows none.
Result<std::vector<ledger::TrialBalanceRow>> rangeRows(const fs::path& dataFolder,
                                                       const ledger::TrialBalanceChoice& choice,
                                                       Prompter& prompter) {
    auto chart = table::Table::open(table::resolveTableFile(dataFolder, "TKTH.DBF"),
                                    &data::rangeAccountLayout(), table::OpenMode::ReadOnly);
    if (!chart) return chart.status();
    if (Status ordered = (*chart)->setOrder("sotk"); !ordered) return ordered;
    auto lines = table::Table::open(table::resolveTableFile(dataFolder, "CTCTTH.DBF"), nullptr,
                                    table::OpenMode::ReadOnly);
    if (!lines) return lines.status();
    Progress progress = prompter.startProgress();
    return ledger::buildTrialBalance(**chart, **lines, choice, progress);
}

}  // namespace

Status bang_cdps_nt(shell::ShellContext& context, report::ReportService& reports,
                    shell::DialogService& dialogs) {
    // Lives until the function returns, whichever step ends the run.
    shell::ProgramRun run(context);
    const shell::Session& session = context.session;
    Prompter& prompter = context.prompter;
    // The way out for every failing step: the lead says which step it was, the status why.
    const auto failure = [&](std::string_view lead, const Status& status) {
        return shell::tellFailure(context, lead, status);
    };

    // The period.
    auto asked = ledger::askMonthRange(session.ddata1, prompter, dialogs);
    if (!asked) return failure("Không đọc hay ghi được khoảng tháng đã chọn: ", asked.status());
    // Two endings are kept apart: no result at all is a failure to be told, while a result with
    // btv unset is a refusal and ends the run as ok.
    if (!asked->btv) return Status::ok();

    // The gathering.
    auto findings = ledger::consolidate(session.ddata1, asked->period,
                                        *ledger::consolidationVariant("bang_cdps_nt"), prompter);
    if (!findings) return failure("Không tổng hợp được số liệu các tháng: ", findings.status());

    // The report's own parameters: kept first, then a blank switch refused.
    auto start = ledger::khoangCapFromSettings(session.ddata1);
    if (!start) return failure("Không đọc được thông số đã chọn: ", start.status());
    const ledger::KhoangCap chosen = dialogs.ask(*start);
    if (!chosen.btv) return Status::ok();
    if (Status saved = ledger::saveKhoangCap(session.ddata1, chosen); !saved)
        return failure("Không ghi được thông số đã chọn: ", saved);
    // Tested only after saving, so the switches just chosen, blank one included, are what the
    // dialog starts from next time.
    if (ledger::hasBlankSwitch(chosen)) return Status::ok();

    auto checked = ledger::rangePostingCheck(session, prompter, reports, *findings);
    // Only a check that could not be done stops the run; what it returns on success is not looked
    // at.
    if (!checked) return failure("Không kiểm tra được bút toán: ", checked.status());

    // Read from the settings, not from asked->period, so it depends on the range having been
    // stored above.
    auto title = rangeTitle(session.ddata1);
    if (!title) return failure("Không đọc được khoảng tháng đã chọn: ", title.status());
    const ledger::TrialBalanceChoice choice{ledger::switchOn(chosen.cap1),
                                            ledger::switchOn(chosen.cap2), *title, true};
    auto rows = rangeRows(session.ddata1, choice, prompter);
    if (!rows) return failure("Không đọc được số liệu đã tổng hợp: ", rows.status());
    return ledger::showTrialBalance(context, reports, *rows, "bang_cdps_nt",
                                    shell::companyParameters(session));
}

}  // namespace quvel::rangereports
