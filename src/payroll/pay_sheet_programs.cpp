/*
 * Produces the two month pay sheets through one template, runPaySheet, which each program calls
 * with its own dialog values, catalog and member pointers. Control runs from emptying the print
 * table, through the range dialog, to reading the month, choosing and ordering the employees,
 * building their rows and handing these to the report step. The employee and pay line tables are
 * read only once a range is accepted. A failure in opening, emptying or reading a table is shown
 * to the user and ends the run.
 */
#include "payroll/pay_sheet_programs.h"

#include <optional>

#include "data/payroll_tables.h"
#include "payroll/pay_sheet_dialogs.h"
#include "payroll/pay_sheets.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::payroll {

namespace {

constexpr std::string_view kReadLead = "Không đọc được số liệu lương: ";
constexpr std::string_view kPrintTableLead = "Không ghi được bảng in: ";

// The range of the sheet as the user accepted it; none after Cancel or with a bound blank.
template <class Values>
Result<std::optional<SheetChoice>> askSheetRange(const shell::ProgramHost& host,
                                                 const shell::LookupCatalog& catalog,
                                                 std::string Values::*from,
                                                 std::string Values::*to, PrintRowKind kind) {
    // The catalog's first and last codes are the dialog's starting values, so accepting it
    // unchanged asks for the whole span of the catalog.
    auto bounds = shell::catalogBounds(catalog);
    if (!bounds) return bounds.status();
    Values start;
    start.*from = bounds->first;
    start.*to = bounds->last;
    start.btv = false;
    const Values chosen = host.dialogs.ask(std::move(start));
    if (!chosen.btv) return std::optional<SheetChoice>{};
    // Trimming makes a bound of four blanks count as empty, which ends the run just as Cancel
    // does.
    if (text::trimmed(chosen.*from).empty() || text::trimmed(chosen.*to).empty())
        return std::optional<SheetChoice>{};
    // The codes go on with their padding, because inSheetRange strips trailing blanks itself when
    // it compares.
    return std::optional<SheetChoice>{SheetChoice{kind, chosen.*from, chosen.*to}};
}

// What differs between the two sheets.
struct Sheet {
    PrintRowKind kind;
    const char* progressLead;  // shown in VNI, followed by the employee's code
};

// `from` and `to` are pointers to members of Values, so the same steps serve mabophan1 and
// mabophan2 of one struct and machucvu1 and machucvu2 of the other. `sheet.kind` must agree with
// the catalog: it decides which employee field the chosen codes are compared with.
template <class Values>
Status runPaySheet(const shell::ProgramHost& host, const Sheet& sheet,
                   const shell::LookupCatalog& catalog, std::string Values::*from,
                   std::string Values::*to) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());

    // The print table is emptied before the dialog, so a cancelled sheet leaves it empty.
    auto work = table::openOrCreate(session.ddata1, data::payrollPrintLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, kPrintTableLead, work.status());
    if (Status emptied = shell::emptyWorkTable(**work); !emptied)
        return shell::tellFailure(context, kPrintTableLead, emptied);
    // These texts serve the title only; the tables read further down are chosen by the run's own
    // month.
    auto thang = shell::readSettingText(session.ddata1, "thang");
    if (!thang) return shell::tellFailure(context, kReadLead, thang.status());
    auto nam = shell::readSettingText(session.ddata1, "nam");
    if (!nam) return shell::tellFailure(context, kReadLead, nam.status());

    auto choice = askSheetRange<Values>(host, catalog, from, to, sheet.kind);
    if (!choice) return shell::tellFailure(context, kReadLead, choice.status());
    // No choice is a normal end: the run returns the status of closing the print table and shows
    // no message.
    if (!*choice) return (*work)->close();

    auto month = readSheetMonth(payrollFiles(session.ddata1, *run.month()));
    if (!month) return shell::tellFailure(context, kReadLead, month.status());
    const std::vector<size_t> walked = sheetEmployees(*month, **choice);
    std::vector<table::RowValues> rows;
    {
        // The length is the number of employees walked, not of rows, because an employee without a
        // pay line still advances the progress.
        Progress progress = context.prompter.startProgress(long(walked.size()));
        const std::string lead = text::vni(sheet.progressLead);
        rows = paySheetRows(*month, **choice, walked, paySheetTitle(*thang, *nam),
                            [&](long position, std::string_view code) {
                                progress.step(position, lead + std::string(code));
                            });
    }
    // Both sheets use this one layout, so whatever sets them apart must already be in the rows.
    shell::ReportOutput output;
    output.reportName = "bangluong_nv";
    output.reportFolder = session.drepo_luong;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::companyParameters(session);
    output.exportFolder = shell::kReportExportFolder;
    return shell::outputReport(context.prompter, session, host.reports, **work,
                               shell::valueRows(rows), output);
}

}  // namespace

// This kind applies the range to the employee's mabophan and sorts by department, then position.
Status bangluong_bp(const shell::ProgramHost& host) {
    static const Sheet kDepartments{PrintRowKind::DepartmentSheet,
                                    "Chöông trình ñang laäp baûng löông boä phaän: "};
    return runPaySheet<KhoangBp>(host, kDepartments,
                                 departmentCodes(host.context.session.ddata1),
                                 &KhoangBp::mabophan1, &KhoangBp::mabophan2);
}

// This kind applies the range to machucvu and sorts by position alone.
Status bangluong_cv(const shell::ProgramHost& host) {
    static const Sheet kPositions{PrintRowKind::PositionSheet,
                                  "Chöông trình ñang laäp baûng löông chöùc vuï: "};
    return runPaySheet<KhoangCv>(host, kPositions, positionCodes(host.context.session.ddata1),
                                 &KhoangCv::machucvu1, &KhoangCv::machucvu2);
}

}  // namespace quvel::payroll
