/*
 * Runs the payroll check as a program: it reads the month, the insurance rates and the catalogs,
 * then for each pass gathers the findings, writes them to the result table and shows them if there
 * are any. The passes work on the copy in memory, so once the tax has been rewritten in the file
 * the month is read again before the next pass. The program entry adds a program frame and takes
 * the month from it; runPayrollCheck itself relies on its caller's frame.
 */
#include "payroll/payroll_check_program.h"

#include "data/payroll_tables.h"
#include "ledger/row_write.h"
#include "payroll/insurance_rates.h"
#include "payroll/payroll_check.h"
#include "payroll/payroll_month.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "shell/staged_rewrite.h"

namespace quvel::payroll {

namespace {

namespace fs = std::filesystem;

constexpr int kQuestionMode = 222;  // question icon, "Dong y" and "Khong", "Khong" focused
constexpr int kClosingNoteMode = 300;
// In milliseconds: the closing note is given one second.
constexpr int kClosingNoteTimeoutMs = 1000;
constexpr std::string_view kStagingFolder = ".payroll_tax";

std::vector<table::RowValues> findingRows(const std::vector<PayrollFinding>& findings) {
    std::vector<table::RowValues> rows;
    rows.reserve(findings.size());
    // Numbering starts again at 1 for each pass, since the table holds one pass at a time.
    long stt = 0;
    for (const PayrollFinding& f : findings) {
        ledger::RowWrite row;
        row.number("stt", ++stt).text("manv", f.manv).text("honv", f.honv);
        row.text("tennv", f.tennv).text("ketqua", f.ketqua).text("cmnd", f.cmnd).text("mst", f.mst);
        rows.push_back(row.values());
    }
    return rows;
}

// A pass's progress: its number and the trimmed code after the pass's text.
PassStep stepOf(Progress& progress, std::string lead) {
    // The progress is held by reference, so the returned function must not be used after it is
    // gone; the lead is moved in and belongs to the function.
    return [&progress, lead = std::move(lead)](long position, std::string_view code) {
        progress.step(position, lead + std::string(code));
    };
}

// Empties KQKT_luong, writes the pass's findings into it and shows kqkt_luong over them when
// there is one.
Status listFindings(const shell::ProgramHost& host, const std::vector<PayrollFinding>& findings) {
    shell::ShellContext& shell = host.context;
    const shell::Session& session = shell.session;
    auto work = table::openOrCreate(session.ddata1, data::payrollCheckLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(shell, work.status());
    const std::vector<table::RowValues> rows = findingRows(findings);
    shell::ReportOutput output;
    output.reportName = "kqkt_luong";
    output.reportFolder = session.drepo_luong;
    output.mode = report::ShowMode::PreviewOnly;
    // outputReport is called even without findings, with showing switched off, so that the rows of
    // the pass before do not stay in the table.
    output.show = !rows.empty();
    return shell::outputReport(shell.prompter, session, host.reports, **work,
                               shell::valueRows(rows), output);
}

// The rewrite's taxes into LG, all or nothing.
Status rewriteTaxes(const fs::path& payLinesFile, const PayrollMonth& month,
                    const std::vector<TaxRewrite>& rewrites) {
    // The rows are found by the record numbers noted when the month was read, so `month` must come
    // from this same file, unchanged since.
    auto payLines = table::Table::open(payLinesFile, &data::payLineLayout(),
                                       table::OpenMode::ReadWrite);
    if (!payLines) return payLines.status();
    return shell::rewriteStaged(
        **payLines, data::payLineLayout(), kStagingFolder, [&](table::Table& copy) {
            for (const TaxRewrite& r : rewrites) {
                if (Status found = shell::goToStagedRow(copy, month.lines[r.line].recno); !found)
                    return found;
                if (Status written = ledger::RowWrite().number("thuetncn", r.thuetncn).writeTo(copy);
                    !written)
                    return written;
            }
            return Status::ok();
        });
}

}  // namespace

Status runPayrollCheck(const shell::ProgramHost& host, data::Period period) {
    shell::ShellContext& shell = host.context;
    const shell::Session& session = shell.session;
    Prompter& prompter = shell.prompter;

    // Everything is read before the first pass, so a month, rate or catalog that can't be read
    // stops the check before the result table is touched.
    const PayrollFiles files = payrollFiles(session.ddata1, period);
    auto month = readPayrollMonth(files);
    if (!month) return shell::tellFailure(shell, month.status());
    auto rates = readInsuranceRates(session.ddata1);
    if (!rates) return shell::tellFailure(shell, rates.status());
    auto catalogs = readCatalogCodes(session.ddata1);
    if (!catalogs) return shell::tellFailure(shell, catalogs.status());

    static const std::string kPassLead = text::vni("Chöông trình ñang kieåm tra laàn ");
    for (int pass = 1; pass <= kPayrollPasses; ++pass) {
        std::vector<PayrollFinding> findings;
        {
            // The progress needs the number of rows the pass will walk: pay lines up to pass 12,
            // employees after that. Its block ends before listFindings, so the progress is gone
            // when the preview comes up.
            const size_t walked =
                pass <= kLinePasses ? month->lines.size() : month->employees.size();
            Progress progress = prompter.startProgress(long(walked));
            findings = checkPass(pass, *month, *rates, *catalogs,
                                 stepOf(progress, kPassLead + std::to_string(pass) + ": "));
            progress.finish();
        }
        if (Status listed = listFindings(host, findings); !listed) return listed;
        // The question needs findings from the tax pass; without them the check goes straight on
        // to pass 12.
        if (pass != kTaxPass || findings.empty()) continue;

        static const std::string kQuestion =
            text::vni("Baïn coù chaéc chaén muoán ñeå chöông trình töï ñoäng tính laïi thueá "
                      "TNCN: ") +
            text::vni(" khoâng?");
        // Any answer but yes counts as declining: passes 12 to 16 and the closing note are left
        // out, and the result is still ok.
        if (prompter.ThongBao(kQuestion, session.m_tenct, kQuestionMode) != kAnswerYes)
            return Status::ok();
        static const std::string kRewriteLead = text::vni("Chöông trình ñang ñieàn laïi thueá TNCN: ");
        std::vector<TaxRewrite> rewrites;
        {
            Progress progress = prompter.startProgress(long(month->lines.size()));
            rewrites = taxRewrites(*month, stepOf(progress, kRewriteLead));
            progress.finish();
        }
        // rewriteTaxes only returns its failure, so it is told here; listFindings tells a failed
        // open itself.
        if (Status stored = rewriteTaxes(files.payLines, *month, rewrites); !stored)
            return shell::tellFailure(shell, stored);
        // Pass 12 has to see the new tax. If a line held a tax of 100,000 where 80,000 is right,
        // its net pay was stored with the old tax taken off and now comes out 20,000 too low,
        // which pass 12 reports.
        month = readPayrollMonth(files);
        if (!month) return shell::tellFailure(shell, month.status());
    }
    prompter.ThongBao1(text::vni("Chöông trình ñaõ kieåm laïi soá lieäu xong! "), kClosingNoteMode,
                       kClosingNoteTimeoutMs);
    return Status::ok();
}

Status kiemtraLuong(const shell::ProgramHost& host) {
    // Held until the check returns, so that all its passes run inside this frame.
    const shell::ProgramRun run(host.context);
    if (!run.month()) return shell::tellFailure(host.context, run.month().status());
    return runPayrollCheck(host, *run.month());
}

}  // namespace quvel::payroll
