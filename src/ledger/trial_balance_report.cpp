#include "ledger/trial_balance_report.h"

#include "data/trial_balance_tables.h"
#include "ledger/book_output.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/reports/report_run.h"

namespace quvel::ledger {

namespace fs = std::filesystem;

fs::path trialBalanceFile(const fs::path& dataFolder) {
    return table::resolveTableFile(dataFolder, data::trialBalanceLayout().stem + ".DBF");
}

Status showTrialBalance(shell::ShellContext& context, report::ReportService& reports,
                        const std::vector<TrialBalanceRow>& rows, std::string_view layoutName,
                        report::ReportParameters parameters) {
    const shell::Session& session = context.session;
    {
        auto work = table::openOrCreate(session.ddata1, data::trialBalanceLayout(),
                                        table::OpenMode::ReadWrite);
        if (!work)
            return shell::reportFailure(context.prompter, session,
                                        "Không mở được bảng in: ", work.status());
        std::vector<table::RowValues> values;
        values.reserve(rows.size());
        for (const TrialBalanceRow& row : rows) values.push_back(trialBalanceValues(row));
        if (Status shown = shell::showRows(context.prompter, session, reports, **work, values,
                                           layoutName, noDataMessage(), std::move(parameters));
            !shown)
            return shown;
    }
    return shell::exportWorkTable(context.prompter, session, trialBalanceFile(session.ddata1),
                                  shell::kReportExportFolder);
}

}  // namespace quvel::ledger
