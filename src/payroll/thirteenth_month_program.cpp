#include "payroll/thirteenth_month_program.h"

#include <string>
#include <vector>

#include "data/payroll_tables.h"
#include "payroll/pay_range.h"
#include "payroll/thirteenth_month_rows.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::payroll {

namespace {

namespace fs = std::filesystem;

// luong13 emptied and refilled with the amounts.
Status writeThirteenthMonthRows(const fs::path& dataFolder,
                                const std::vector<ThirteenthMonthRow>& amounts) {
    auto work = table::openOrCreate(dataFolder, data::thirteenthMonthLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return work.status();
    std::vector<table::RowValues> rows;
    rows.reserve(amounts.size());
    for (const ThirteenthMonthRow& row : amounts) rows.push_back(row.values());
    if (Status refilled = shell::refillWorkTable(**work, rows); !refilled) return refilled;
    return (*work)->close();
}

}  // namespace

Status tonghopLuong13(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());

    auto range = askPayRange(context, host.dialogs, *run.month());
    if (!range) return shell::tellFailure(context, range.status());
    if (!*range) return Status::ok();
    auto pay = consolidatePay(context, **range);
    if (!pay) return pay.status();  // shown
    const std::optional<KhoangNv6> codes = askEmployeeRange(host.dialogs, *pay);
    if (!codes) return Status::ok();

    std::vector<EmployeeHistory> histories = payHistory(*pay, codes->manv1, codes->manv2);
    std::vector<ThirteenthMonthRow> amounts;
    {
        Progress progress = context.prompter.startProgress(long(histories.size()));
        static const std::string kLead = text::vni("Chöông trình ñang laäp hoà sô löông: ");
        amounts = applyThirteenthMonth(histories, (*range)->last,
                                       [&](long position, std::string_view code) {
                                           progress.step(position, kLead + std::string(code));
                                       });
    }
    if (Status written = writeThirteenthMonthRows(session.ddata1, amounts); !written)
        return shell::tellFailure(context, written);

    auto work = table::openOrCreate(session.ddata1, data::rangePayRowsLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, work.status());
    const std::vector<RangePayRow> rows = historyRows(histories);
    shell::ReportOutput output;
    output.reportName = "hoso_luong13";
    output.reportFolder = session.drepo_luong;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::companyParameters(session);
    output.parameters.set("kybc", summaryTitle(monthSlashYear((*range)->first),
                                               monthSlashYear((*range)->last)));
    const shell::WorkRows refill{
        [&rows](table::Table& table) { return writeRangePayRows(table, rows); }, rows.empty()};
    return shell::outputReport(context.prompter, session, host.reports, **work, refill, output);
}

}  // namespace quvel::payroll
