#include "ledger/trial_balance_report.h"

#include "data/trial_balance_tables.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/reports/report_run.h"

namespace quvel::ledger {

namespace {

namespace fs = std::filesystem;

Result<std::unique_ptr<table::Table>> openWork(const fs::path& dataFolder) {
    const fs::path file = trialBalanceFile(dataFolder);
    if (!fs::exists(file)) {
        // A data folder made before the trial balance had its table.
        auto created = table::Table::create(file, data::trialBalanceLayout());
        if (!created) return created.status();
        if (Status closed = (*created)->close(); !closed) return closed;
    }
    return table::Table::open(file, &data::trialBalanceLayout(), table::OpenMode::ReadWrite);
}

}  // namespace

const std::string& noTrialBalanceDataMessage() {
    static const std::string message = text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!");
    return message;
}

fs::path trialBalanceFile(const fs::path& dataFolder) {
    return table::resolveTableFile(dataFolder, data::trialBalanceLayout().stem + ".DBF");
}

Status showTrialBalance(shell::ShellContext& context, report::ReportService& reports,
                        const std::vector<TrialBalanceRow>& rows, std::string_view layoutName,
                        report::ReportParameters parameters) {
    const shell::Session& session = context.session;
    {
        auto work = openWork(session.ddata1);
        if (!work)
            return shell::reportFailure(context.prompter, session,
                                        "Không mở được bảng in: ", work.status());
        std::vector<table::RowValues> values;
        values.reserve(rows.size());
        for (const TrialBalanceRow& row : rows) values.push_back(trialBalanceValues(row));
        if (Status shown =
                shell::showRows(context.prompter, session, reports, **work, values, layoutName,
                                noTrialBalanceDataMessage(), std::move(parameters));
            !shown)
            return shown;
    }
    return shell::exportWorkTable(context.prompter, session, trialBalanceFile(session.ddata1),
                                  shell::kReportExportFolder);
}

}  // namespace quvel::ledger
