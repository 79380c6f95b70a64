/*
 * Drives the contract job: it prepares two work tables, loads the inputs, asks for the range, lets
 * contractRows compute, and then writes, reports and exports. The inputs are read before the
 * dialog opens, so that it can offer codes that exist and a read error shows before the user has
 * chosen anything. The contract table is refilled and closed before its file is exported, while
 * the missing list goes to the report together with its open table. A stage that fails ends the
 * run, so the later ones work on finished results.
 */
#include "payroll/contract_data_program.h"

#include "data/contract_tables.h"
#include "data/payroll_tables.h"
#include "payroll/contract_data.h"
#include "payroll/pay_range.h"
#include "payroll/staff_list_dialogs.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::payroll {

namespace {

constexpr int kClosingNoteMode = 300;
constexpr int kClosingNoteTimeoutMs = 1000;
constexpr std::string_view kReadLead = "Không đọc được số liệu nhân viên: ";
constexpr std::string_view kWriteLead = "Không ghi được bảng số liệu hợp đồng: ";

Result<CompanyParticulars> readCompany(const std::filesystem::path& dataFolder) {
    CompanyParticulars company;
    // Pairs each setting's name with the member that receives it; the first setting that cannot be
    // read ends the loop, and its status is returned instead of a half-filled company.
    for (auto [field, value] : {std::pair{"tencongty", &company.tencongty},
                                std::pair{"diachi", &company.diachi},
                                std::pair{"giamdoc", &company.giamdoc}}) {
        auto read = shell::readSettingText(dataFolder, field);
        if (!read) return read.status();
        *value = std::move(*read);
    }
    return company;
}

}  // namespace

Status tao_hdld(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    const shell::ProgramRun run(context);
    // The month is checked before any table is touched, which is what allows `*run.month()`
    // further down.
    if (!run.month()) return shell::tellFailure(context, run.month().status());

    auto contracts = table::openOrCreate(session.ddata1, data::contractDataLayout(),
                                         table::OpenMode::ReadWrite);
    if (!contracts) return shell::tellFailure(context, kWriteLead, contracts.status());
    if (Status emptied = shell::emptyWorkTable(**contracts); !emptied)
        return shell::tellFailure(context, kWriteLead, emptied);
    auto missing = table::openOrCreate(session.ddata1, data::payrollCheckLayout(),
                                       table::OpenMode::ReadWrite);
    if (!missing) return shell::tellFailure(context, kWriteLead, missing.status());
    if (Status emptied = shell::emptyWorkTable(**missing); !emptied)
        return shell::tellFailure(context, kWriteLead, emptied);

    // Both tables are already empty here, so a failed read leaves them empty, just as a cancelled
    // dialog does.
    auto employees = readContractEmployees(session.ddata1, *run.month());
    if (!employees) return shell::tellFailure(context, kReadLead, employees.status());
    auto notes = readContractNotes(session.ddata1);
    if (!notes) return shell::tellFailure(context, kReadLead, notes.status());
    auto company = readCompany(session.ddata1);
    if (!company) return shell::tellFailure(context, kReadLead, company.status());

    KhoangNv4 start;
    start.manv1 = std::string(kEmployeeCodeWidth, ' ');
    start.manv2 = start.manv1;
    // The list is in code order, so its front and back are the lowest and highest codes. With no
    // employees both ends stay blank, and the test after the dialog ends the run unless codes were
    // typed.
    if (!employees->empty()) {
        start.manv1 = text::padRight(employees->front().manv, kEmployeeCodeWidth);
        start.manv2 = text::padRight(employees->back().manv, kEmployeeCodeWidth);
    }
    // Starts false, so the run goes on only when the dialog sets it.
    start.btv = false;
    const KhoangNv4 chosen = host.dialogs.ask(std::move(start));
    // A blank end counts as a cancel, because contractRows would take it as a real bound: a blank
    // upper end would leave out every employee with a code.
    if (!chosen.btv || text::trimmed(chosen.manv1).empty() || text::trimmed(chosen.manv2).empty()) {
        if (Status closed = (*contracts)->close(); !closed) return closed;
        return (*missing)->close();
    }

    ContractRows rows;
    {
        // The total is the whole month but the steps count only the range: with 50 chosen out of
        // 200 the position has reached 50 when finish is called. The braces end the progress
        // object before the report and the closing note.
        Progress progress = context.prompter.startProgress(long(employees->size()));
        const std::string lead = text::vni("Chöông trình ñang taïo soá lieäu in hôïp ñoàng: ");
        rows = contractRows(*employees, chosen.manv1, chosen.manv2, *notes, *company,
                            [&](long position, std::string_view code) {
                                progress.step(position, lead + std::string(code));
                            });
        progress.finish();
    }
    if (Status written = shell::refillWorkTable(**contracts, rows.contracts); !written)
        return shell::tellFailure(context, kWriteLead, written);
    // The path is taken while the table is open, because the export needs it after the close.
    const std::filesystem::path contractFile = (*contracts)->path();
    if (Status closed = (*contracts)->close(); !closed)
        return shell::tellFailure(context, kWriteLead, closed);

    shell::ReportOutput output;
    output.reportName = "kqkt_luong1";
    output.reportFolder = session.drepo_luong;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::companyParameters(session);
    // The report call is made even when nobody is missing; only the showing is switched off.
    output.show = !rows.missing.empty();
    if (Status shown = shell::outputReport(context.prompter, session, host.reports, **missing,
                                           shell::valueRows(rows.missing), output);
        !shown)
        return shown;
    context.prompter.ThongBao1(
        text::vni("Chöông trình ñaõ taïo xong döõ lieäu in hôïp ñoàng lao ñoäng! "),
        kClosingNoteMode, kClosingNoteTimeoutMs);
    // The closing note comes before the export, so the status of the run is the export's own.
    return shell::exportWorkTable(context.prompter, session, contractFile,
                                  shell::kReportExportFolder);
}

}  // namespace quvel::payroll
