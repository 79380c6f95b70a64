/*
 * Shows a label layout in preview over the rows already in the payroll print table; it fills
 * nothing itself, so the labels are those of the last print that wrote there.
 */
#include "payroll/pay_slip_labels.h"

#include "data/payroll_tables.h"
#include "platform/table/table.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::payroll {

Status luong_in_nhan(const shell::ProgramHost& host) {
    shell::ShellContext& shell = host.context;
    const shell::Session& session = shell.session;
    auto rows = table::openOrCreate(session.ddata1, data::payrollPrintLayout(),
                                    table::OpenMode::ReadOnly);
    if (!rows) return shell::tellFailure(shell, "Không đọc được bảng in: ", rows.status());
    report::ShowOptions options;
    options.mode = report::ShowMode::PreviewOnly;
    options.parameters = shell::monthParameters(session);
    Status shown = shell::showWorkTable(host.reports, session.drepo_luong, "phieuluong_n", **rows,
                                        options);
    if (!shown) return shell::tellFailure(shell, "Không in được báo cáo: ", shown);
    // Reached once the preview has succeeded; the outcome of closing the table is then the
    // program's result.
    return (*rows)->close();
}

}  // namespace quvel::payroll
