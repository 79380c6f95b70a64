#include "closing/data_check.h"

#include <array>

#include "closing/entry_checks.h"
#include "closing/merge_tag_check.h"
#include "closing/number_checks.h"
#include "closing/voucher_consistency_checks.h"
#include "ledger/posting_check.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"

namespace quvel::closing {

namespace {

constexpr int kDoneNoteMode = 300;  // information icon, not modal
constexpr int kDoneNoteTimeoutMs = 1000;

}  // namespace

Status checkPostings(CheckMonth& month, Prompter& prompter) {
    table::Table& lines = month.ctct();
    table::Table& chart = month.tk();
    if (Status ordered = chart.setOrder("sotk"); !ordered) return ordered;
    Progress progress = prompter.startProgress();
    auto rows = ledger::checkPostingLines(lines, chart, progress);
    progress.finish();
    if (!rows) return rows.status();
    if (Status cleared = month.blankMergeTags(lines); !cleared) return cleared;
    for (const ledger::CheckResultRow& row : *rows) month.findings(ResultTable::Kqkt).add(row);
    return month.showFindings(ResultTable::Kqkt, "kqkt_tkcon");
}

std::span<const CheckPass> dataCheckPasses() {
    static constexpr std::array<CheckPass, 14> passes = {
        checkPostings,            // accounts and amounts of each line: kqkt_tkcon
        checkInvoiceNumbers,      // repeated invoice numbers, sales then purchases: kqkt_trunghd
        checkRepeatedNumbers,     // repeated voucher numbers, kind by kind: kqkt_trung
        checkNumberGaps,          // gaps in the numbering, kind by kind: kqkt_trong
        checkMergeTags,           // vouchers of several machines, kind by kind: kqkt_maychu
        checkVoucherAmounts,      // amounts against invoices: kqkt_sotien_hoadon
        checkOpeningBalances,     // the chart's openings in balance: a message
        checkNumberDates,         // numbers against dates: kqkt_soct_ngay
        checkLinesWithoutHeader,  // lines without a header: kqkt_chitietco
        checkStandardEntries,     // pairs the standard-entry catalog lacks: kqkt_buttoandm
        checkCashBalance,         // cash at zero or below: soquy
        restampLines,             // the lines' stamps; lines without a header removed
        checkDebtCustomers,       // receivable and payable lines without a customer
        checkChart,               // chart rows without a number or a kind
    };
    return passes;
}

const std::string& dataCheckDoneNote() {
    static const std::string note = text::vni("Chöông trình ñaõ kieåm laïi soá lieäu xong! ");
    return note;
}

Status kiemtra(shell::ShellContext& context, report::ReportService& reports,
               shell::StagingFaults faults) {
    shell::ProgramRun run(context);
    Prompter& prompter = context.prompter;
    if (!run.month()) return shell::tellFailure(prompter, run.month().status());
    auto opened = CheckMonth::open(context.session, *run.month(), reports, faults);
    if (!opened) return shell::tellFailure(prompter, opened.status());
    CheckMonth& month = **opened;
    Status status;
    for (CheckPass pass : dataCheckPasses()) {
        status = month.resetCursors();
        if (status) status = pass(month, prompter);
        if (!status) break;
    }
    if (status) status = month.commitRepairs();
    if (!status) {
        (void)month.close();  // the repairs not committed are dropped
        return shell::tellFailure(prompter, status);
    }
    if (Status closed = month.close(); !closed) return shell::tellFailure(prompter, closed);
    prompter.ThongBao1(dataCheckDoneNote(), kDoneNoteMode, kDoneNoteTimeoutMs);
    return Status::ok();
}

}  // namespace quvel::closing
