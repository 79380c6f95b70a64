/*
 * Works out two totals again for the month's pay lines and writes back just the rows whose totals
 * changed. conglai reads the month into memory, asks the question, hands the month to
 * recomputeTotals and passes the resulting list to store. Each list entry holds an index into the
 * month's lines, which store turns into a record number, so both must be given the same
 * PayrollMonth. A declined question ends the run before anything is computed, written or checked.
 */
#include "payroll/pay_recomputation.h"

#include "data/payroll_tables.h"
#include "ledger/row_write.h"
#include "payroll/pay_formulas.h"
#include "payroll/payroll_check_program.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/staged_rewrite.h"

namespace quvel::payroll {

namespace {

constexpr int kQuestionMode = 222;
constexpr int kClosingNoteMode = 300;
constexpr int kClosingNoteTimeoutMs = 1000;
constexpr std::string_view kStagingFolder = ".pay_totals";

// The changes are made on the copy that the staged rewrite hands to the lambda. A failed seek or
// write returns its status from the lambda at once, so the remaining rewrites are not tried.
Status store(const PayrollFiles& files, const PayrollMonth& month,
             const std::vector<TotalsRewrite>& rewrites) {
    auto payLines = table::Table::open(files.payLines, &data::payLineLayout(),
                                       table::OpenMode::ReadWrite);
    if (!payLines) return payLines.status();
    return shell::rewriteStaged(
        **payLines, data::payLineLayout(), kStagingFolder, [&](table::Table& copy) {
            for (const TotalsRewrite& r : rewrites) {
                if (Status found = shell::goToStagedRow(copy, month.lines[r.line].recno); !found)
                    return found;
                ledger::RowWrite row;
                row.number("tongcong", r.tongcong).number("conlanh", r.conlanh);
                if (Status written = row.writeTo(copy); !written) return written;
            }
            return Status::ok();
        });
}

}  // namespace

std::vector<TotalsRewrite> recomputeTotals(const PayrollMonth& month, const EmployeeStep& step) {
    // The lines of each employee, in the order the walk of the employees meets them.
    std::vector<std::vector<size_t>> linesOf(month.employees.size());
    // A negative index marks a line whose code matched no employee. It must be skipped before the
    // cast, since -1 as size_t would be a huge index.
    for (size_t i = 0; i < month.lines.size(); ++i)
        if (month.lines[i].employee >= 0)
            linesOf[static_cast<size_t>(month.lines[i].employee)].push_back(i);
    std::vector<TotalsRewrite> rewrites;
    for (size_t e = 0; e < month.employees.size(); ++e) {
        if (step) step(long(e + 1), text::trimmed(month.employees[e].manv));
        for (size_t i : linesOf[e]) {
            PayLine line = month.lines[i].values;
            // The order matters: the net is worked out from the gross held in the same line, so
            // the new gross must be in the copy before netPay runs.
            line.tongcong = gross(line);
            line.conlanh = netPay(line);
            const PayLine& stored = month.lines[i].values;
            // One differing total is enough to list the line, and both are then written. A line
            // stored with gross 5000000 and net 4100000 that now gives 5000000 and 4000000 is
            // listed; if it gives 4100000 again, it is left out.
            if (line.tongcong != stored.tongcong || line.conlanh != stored.conlanh)
                rewrites.push_back({i, line.tongcong, line.conlanh});
        }
    }
    return rewrites;
}

Status conglai(const shell::ProgramHost& host) {
    shell::ShellContext& shell = host.context;
    const shell::Session& session = shell.session;
    Prompter& prompter = shell.prompter;
    const shell::ProgramRun run(shell);
    if (!run.month()) return shell::tellFailure(shell, run.month().status());

    const PayrollFiles files = payrollFiles(session.ddata1, *run.month());
    auto month = readPayrollMonth(files);
    if (!month) return shell::tellFailure(shell, month.status());
    {
        // The block destroys the progress object before the closing note is shown and the check
        // starts.
        Progress progress = prompter.startProgress(long(month->employees.size()));
        static const std::string kQuestion =
            text::vni("Baïn coù chaéc chaén muoán chöông trình coäng laïi caùc coät baûng löông "
                      "thaùng naøy: ") +
            text::vni(" khoâng?");
        if (prompter.ThongBao(kQuestion, session.m_tenct, kQuestionMode) != kAnswerYes)
            return Status::ok();
        static const std::string kLead = text::vni("Chöông trình ñang coäng laïi baûng löông: ");
        const std::vector<TotalsRewrite> rewrites =
            recomputeTotals(*month, [&](long position, std::string_view code) {
                progress.step(position, kLead + std::string(code));
            });
        // With no differing line the table is not opened for writing, yet the closing note and the
        // check still follow.
        if (!rewrites.empty())
            if (Status stored = store(files, *month, rewrites); !stored)
                return shell::tellFailure(shell, stored);
    }
    prompter.ThongBao1(text::vni("Chöông trình ñaõ coäng xong soá lieäu baûng löông! "),
                       kClosingNoteMode, kClosingNoteTimeoutMs);
    return runPayrollCheck(host, *run.month());
}

}  // namespace quvel::payroll
