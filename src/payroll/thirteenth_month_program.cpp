/*
 * Runs the 13th-month program from dialogs to report. overConsolidatedRange supplies the
 * consolidated pay to the lambda, which asks the employee range, builds the histories, lets
 * applyThirteenthMonth compute the amounts, writes these to the work table and passes the history
 * rows on for output. Both tables are written after the last dialog, so an early end leaves them
 * alone.
 */
#include "payroll/thirteenth_month_program.h"

#include <string>
#include <vector>

#include "data/payroll_tables.h"
#include "payroll/pay_range.h"
#include "payroll/pay_range_programs.h"
#include "payroll/thirteenth_month_rows.h"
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
    return overConsolidatedRange(host, [&host](const ConsolidatedPay& pay) {
        shell::ShellContext& context = host.context;
        const auto codes = askEmployeeRange(host.dialogs, pay);
        // Ending the dialog is a normal outcome, not a failure, so no message is shown.
        if (!codes) return Status::ok();
        std::vector<EmployeeHistory> histories = payHistory(pay, codes->manv1, codes->manv2);
        std::vector<ThirteenthMonthRow> amounts;
        {
            static const std::string kWalkText = text::vni("Chöông trình ñang laäp hoà sô löông: ");
            // Scoped to this block, so the progress object is gone before the tables are written.
            Progress progress = context.prompter.startProgress(long(histories.size()));
            // Changes `histories` in place as well as returning the amounts, so it must run before
            // historyRows reads them below.
            amounts = applyThirteenthMonth(histories, pay.range.last,
                                           [&](long position, std::string_view code) {
                                               progress.step(position, kWalkText + std::string(code));
                                           });
        }
        // A failed write is told to the user and ends the run before any report is put out.
        if (Status written = writeThirteenthMonthRows(context.session.ddata1, amounts); !written)
            return shell::tellFailure(context, written);
        return outputRangeRows(
            host, historyRows(histories), "hoso_luong13",
            summaryTitle(monthSlashYear(pay.range.first), monthSlashYear(pay.range.last)), false);
    });
}

}  // namespace quvel::payroll
