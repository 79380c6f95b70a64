/*
 * Turns finished trial balance rows into table values and puts them into BANG_CDPS, either just to
 * be stored or to be shown as a report. Both ways open the table through the same helper and
 * convert the rows with the same function, so the stored table and the printed one have the same
 * fields. writeTrialBalance hands failures back silently, while showTrialBalance tells the user
 * when the table cannot be opened.
 */
#include "ledger/trial_balance_report.h"

#include <memory>

#include "data/trial_balance_tables.h"
#include "ledger/book_output.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::ledger {

namespace fs = std::filesystem;

namespace {

std::vector<table::RowValues> trialBalanceTableRows(const std::vector<TrialBalanceRow>& rows) {
    std::vector<table::RowValues> values;
    values.reserve(rows.size());
    for (const TrialBalanceRow& row : rows) values.push_back(trialBalanceValues(row));
    return values;
}

Result<std::unique_ptr<table::Table>> openTrialBalance(const fs::path& dataFolder) {
    return table::openOrCreate(dataFolder, data::trialBalanceLayout(), table::OpenMode::ReadWrite);
}

}  // namespace

fs::path trialBalanceFile(const fs::path& dataFolder) {
    // The name comes from the layout that also creates the table, so the two cannot drift apart.
    return table::resolveTableFile(dataFolder, data::trialBalanceLayout().stem + ".DBF");
}

Status writeTrialBalance(const fs::path& dataFolder, const std::vector<TrialBalanceRow>& rows) {
    auto work = openTrialBalance(dataFolder);
    if (!work) return work.status();
    if (Status filled = shell::refillWorkTable(**work, trialBalanceTableRows(rows)); !filled)
        return filled;
    // Closing can fail too, so its status is the result of the whole write.
    return (*work)->close();
}

Status showTrialBalance(shell::ShellContext& context, report::ReportService& reports,
                        const std::vector<TrialBalanceRow>& rows, std::string_view layoutName,
                        report::ReportParameters parameters) {
    const shell::Session& session = context.session;
    auto work = openTrialBalance(session.ddata1);
    if (!work) return shell::tellFailure(context, "Không mở được bảng in: ", work.status());
    // Kept in a local of its own so that the values outlive the outputReport call that uses them.
    const std::vector<table::RowValues> values = trialBalanceTableRows(rows);
    shell::ReportOutput output;
    output.reportName = std::string(layoutName);
    output.parameters = std::move(parameters);
    output.noData = noDataMessage();
    output.exportFolder = shell::kReportExportFolder;
    return shell::outputReport(context.prompter, session, reports, **work, shell::valueRows(values),
                               output);
}

}  // namespace quvel::ledger
