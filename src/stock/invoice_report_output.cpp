/*
 * Ends a summary by refilling its work table and previewing the layout over it, or by emptying and
 * closing the table when there are no rows.
 */
#include "stock/invoice_report_output.h"

#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::stock {

Status outputPreviewOnly(const shell::ProgramHost& host, table::Table& work,
                         const std::vector<table::RowValues>& rows, std::string_view reportName) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    if (rows.empty()) {
        // Emptied even though nothing is shown, so that rows of an earlier run do not remain in
        // the table.
        if (Status emptied = shell::emptyWorkTable(work); !emptied)
            return shell::tellFailure(context, "Không ghi được bảng in: ", emptied);
        return shell::tellFailure(context, "Không đóng được bảng in: ", work.close());
    }
    shell::ReportOutput output;
    output.reportName = std::string(reportName);
    output.reportFolder = session.drepo_inhd;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::monthParameters(session);
    return shell::outputReport(context.prompter, session, host.reports, work,
                               shell::valueRows(rows), output);
}

}  // namespace quvel::stock
