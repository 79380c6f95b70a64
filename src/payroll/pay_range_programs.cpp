/*
 * Runs two payroll reports over a range of months, the employees' pay history and the summary pay
 * sheet, as registered programs. Both pass through overConsolidatedRange, which gets the range,
 * consolidates its pay and hands the result to the report's own step. That step computes its rows
 * in memory under a progress form, then outputRangeRows opens the work table and has it refilled
 * and shown.
 */
#include "payroll/pay_range_programs.h"

#include <functional>

#include "payroll/pay_range.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::payroll {

namespace fs = std::filesystem;

const char* const kSettingsLead = "Không ghi được thông số: ";
const char* const kRowsLead = "Không ghi được bảng lương tổng hợp: ";

Status outputRangeRows(const shell::ProgramHost& host, const std::vector<RangePayRow>& rows,
                       const char* layout, const std::string& title, bool exportCopy) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    auto work =
        table::openOrCreate(session.ddata1, data::rangePayRowsLayout(), table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, kRowsLead, work.status());
    shell::ReportOutput output;
    output.reportName = layout;
    output.reportFolder = session.drepo_luong;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::companyParameters(session);
    output.parameters.set("kybc", title);
    if (exportCopy) output.exportFolder = shell::kReportExportFolder;
    // The refill is handed over, not run here, and holds `rows` by reference, so the caller's
    // vector and the open table must both last until outputReport returns.
    const shell::WorkRows refill{[&rows](table::Table& t) { return writeRangePayRows(t, rows); },
                                 rows.empty()};
    return shell::outputReport(context.prompter, session, host.reports, **work, refill, output);
}

// The range's title as the summary reads it back from the settings.
static Result<std::string> savedRangeTitle(const fs::path& dataFolder) {
    // Reads what askPayRange kept for this run, so it must come after it: "01/2024" and "03/2024"
    // give a title ending in "01/2024->03/2024".
    auto from = shell::readSettingText(dataFolder, "tuthang");
    if (!from) return from.status();
    auto to = shell::readSettingText(dataFolder, "denthang");
    if (!to) return to.status();
    return summaryTitle(*from, *to);
}

// `rest` gets a reference to a local result, so it must not keep it, or pointers into its
// employees, past its return.
Status overConsolidatedRange(const shell::ProgramHost& host,
                             const std::function<Status(const ConsolidatedPay&)>& rest) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    auto range = askPayRange(context, host.dialogs, *run.month());
    if (!range) return shell::tellFailure(context, kSettingsLead, range.status());
    // An empty range means the run ended at the dialog or the check, which gives its own note
    // where one is due; that is no failure, so `rest` is skipped.
    if (!*range) return Status::ok();
    auto pay = consolidatePay(context, **range);
    if (!pay) return pay.status();  // shown
    return rest(*pay);
}

Status hosoLuong(const shell::ProgramHost& host) {
    return overConsolidatedRange(host, [&host](const ConsolidatedPay& pay) {
        const auto codes = askEmployeeRange(host.dialogs, pay);
        // By now NVTH and LUONG_TH are already rewritten for the range; leaving here only spares
        // LUONG_TH1 and the report.
        if (!codes) return Status::ok();
        std::vector<RangePayRow> rows;
        {
            static const std::string kWalkText = text::vni("Chöông trình ñang laäp hoà sô löông: ");
            // The total counts employees, not rows, because payHistory steps through those without
            // pay too: 40 in the range with 3 unpaid still runs to 40. The enclosing block
            // destroys the progress object before the report opens.
            Progress progress = host.context.prompter.startProgress(
                long(employeesInRange(pay, codes->manv1, codes->manv2).size()));
            rows = historyRows(payHistory(
                pay, codes->manv1, codes->manv2, [&](long position, std::string_view code) {
                    progress.step(position, kWalkText + std::string(code));
                }));
        }
        return outputRangeRows(
            host, rows, "hoso_luong",
            summaryTitle(monthSlashYear(pay.range.first), monthSlashYear(pay.range.last)), false);
    });
}

Status tonghopLuong(const shell::ProgramHost& host) {
    return overConsolidatedRange(host, [&host](const ConsolidatedPay& pay) {
        shell::ShellContext& context = host.context;
        // Read before the walk because paySummary puts the title in each row as tieude; a failed
        // read leaves LUONG_TH1 unfilled.
        auto title = savedRangeTitle(context.session.ddata1);
        if (!title) return shell::tellFailure(context, kSettingsLead, title.status());
        std::vector<RangePayRow> rows;
        {
            static const std::string kWalkText =
                text::vni("Chöông trình ñang laäp baûng löông toång hôïp: ");
            Progress progress = context.prompter.startProgress(long(pay.employees.size()));
            rows = paySummary(pay, *title, [&](long position, std::string_view code) {
                progress.step(position, kWalkText + std::string(code));
            });
        }
        return outputRangeRows(host, rows, "bangluong_th", *title, true);
    });
}

void registerPayRangePrograms(shell::ProgramHost& host) {
    // The registered lambdas keep this address, so `host` must outlive every run of the programs.
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("hoso_luong", payRangeProgramFields(true),
                                     [h] { return hosoLuong(*h); });
    host.context.registry.addProgram("tonghop_luong", payRangeProgramFields(false),
                                     [h] { return tonghopLuong(*h); });
}

}  // namespace quvel::payroll
