/*
 * Runs the leave-days report from dialog to preview. so_ngay_nghi makes sure there is a working
 * month, asks for the ranges, lets leaveDaysRows work out the rows in memory under a progress
 * display, and only then opens the work table and hands both to the report output. That order
 * means a failed read is reported before the work table is opened. describe binds the dialog's
 * boxes to the fields of a Bc10, through which the choice comes back.
 */
#include "payroll/leave_days_program.h"

#include "data/leave_tables.h"
#include "payroll/code_box_fields.h"
#include "payroll/leave_days.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::payroll {

namespace {

constexpr std::string_view kReadLead = "Không đọc được số liệu nghỉ phép: ";
constexpr std::string_view kWorkLead = "Không ghi được bảng số ngày nghỉ: ";
constexpr int kCodeWidth = 12;

shell::DialogField codeBox(const char* name, std::string& code, const char* label,
                           const char* nameBox, std::string& shown,
                           const shell::DialogPlace& place) {
    // The null is passed where khoang_nv1 gives its `employees` table, so here the code box opens
    // the month's table for its lookups.
    shell::DialogField field = employeeCodeDialogField(
        name, code, CodeBoxRule{"manv", BlankBox::OpensOnFirst, LetterCase::Capitals}, nullptr,
        place, text::tcvn3(label), nameBox);
    field.labelCode = text::Code::Tcvn3;
    field.width = kCodeWidth;
    field.upperCase = true;
    // The field keeps a pointer to the caller's string, so the Bc10 behind it must outlive the
    // description.
    field.shownName = &shown;
    return field;
}

}  // namespace

shell::DialogDescription describe(Bc10& values, const shell::DialogPlace& place) {
    shell::DialogDescription d = shell::dialog(
        "bc10",
        {codeBox("manv1", values.manv1, "Tõ m· nh©n viªn:", "txtTennv1", values.tennv1, place),
         codeBox("manv2", values.manv2, "§Õn m· nh©n viªn:", "txtTennv2", values.tennv2, place),
         shell::dateField("ngay1", values.ngay1, text::tcvn3("Tõ ngµy:")),
         shell::dateField("ngay2", values.ngay2, text::tcvn3("§Õn ngµy:"))});
    d.caption = "Chon thong so";
    return d;
}

Status so_ngay_nghi(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());

    const Date today = context.clock.today();
    Bc10 start;
    start.manv1 = std::string(kCodeWidth, ' ');
    start.manv2 = std::string(kCodeWidth, ' ');
    // On the 17th of March, for example, the dialog offers the 1st to the 17th of March.
    start.ngay1 = Date(today.year(), today.month(), 1);
    start.ngay2 = today;
    const Bc10 chosen = host.dialogs.ask(std::move(start));
    if (!chosen.btv) return Status::ok();
    // A blank bound ends the run quietly, as Cancel does: the status is ok and no message appears.
    if (text::trimmed(chosen.manv1).empty() || text::trimmed(chosen.manv2).empty() ||
        chosen.ngay1.isBlank() || chosen.ngay2.isBlank())
        return Status::ok();

    const LeaveDaysChoice choice{chosen.manv1, chosen.manv2, chosen.ngay1, chosen.ngay2};
    Result<std::vector<table::RowValues>> rows = std::vector<table::RowValues>{};
    {
        static const std::string kWalkText =
            text::vni("Chöông trình ñang laäp baûng soá ngaøy nghæ pheùp nhaân vieân: ");
        // Started with 0 because the number of employees is known only inside leaveDaysRows; the
        // callback sets the upper bound before it moves the position. The enclosing block ends the
        // progress display before a failure is told or the report is shown.
        Progress progress = context.prompter.startProgress(0);
        rows = leaveDaysRows(session.ddata1, *run.month(), choice,
                             [&](long position, long count, std::string_view code) {
                                 progress.setUpper(count);
                                 progress.step(position, kWalkText + std::string(code));
                             });
    }
    // The two leads tell the user which half failed: reading the leave data here, or opening the
    // work table below.
    if (!rows) return shell::tellFailure(context, kReadLead, rows.status());

    auto work =
        table::openOrCreate(session.ddata1, data::leaveDaysLayout(), table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, kWorkLead, work.status());
    shell::ReportOutput output;
    output.reportName = "SO_NGAY_NGHI";
    output.reportFolder = session.drepo_luong;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::companyParameters(session);
    return shell::outputReport(context.prompter, session, host.reports, **work,
                               shell::valueRows(*rows), output);
}

}  // namespace quvel::payroll
