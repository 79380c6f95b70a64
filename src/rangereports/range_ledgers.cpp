/*
 * Runs the detailed and the summary ledger over months through one routine, and provides the
 * gathering step that the ledger between dates uses too. Gathering consolidates the months, asks
 * the accounts, checks the postings and reads the result back, returning the answers, the choice
 * derived from them and the figures together. The routine then builds rows for the chosen ledger,
 * stores them and shows the report. A caller of the gathering step must have asked its range
 * first, as the period is an input.
 */
#include "rangereports/range_ledgers.h"

#include <array>

#include "data/book_tables.h"
#include "ledger/balance_month.h"
#include "ledger/book_output.h"
#include "ledger/consolidation.h"
#include "ledger/ledger_rows_detailed.h"
#include "ledger/ledger_rows_summary.h"
#include "ledger/month_restatement.h"
#include "ledger/posting_check.h"
#include "ledger/range_period.h"
#include "platform/text/compare.h"
#include "rangereports/range_book_output.h"
#include "shell/program_run.h"

namespace quvel::rangereports {

// Three outcomes are possible: a failure already shown, an empty optional when the run ends at the
// dialog, and a filled one. `program` must be a name that consolidationVariant knows, because its
// result is dereferenced directly.
Result<std::optional<GatheredLedger>> gatherLedgerRange(shell::ShellContext& context,
                                                        report::ReportService& reports,
                                                        shell::DialogService& dialogs,
                                                        const ledger::RangePeriod& period,
                                                        std::string_view program) {
    const shell::Session& session = context.session;
    Prompter& prompter = context.prompter;
    // This runs before the accounts are asked, since their dialog works over the TKTH gathered
    // here. The findings are held for the posting check further down.
    auto findings = ledger::consolidate(session.ddata1, period,
                                        *ledger::consolidationVariant(program), prompter);
    if (!findings)
        return shell::tellFailure(context,
                                  "Không tổng hợp được số liệu các tháng: ", findings.status());

    // Asking and keeping are one call here, so no separate save follows as it does in the debt
    // books.
    auto accounts = ledger::askKhoangTkNt(session.ddata1, dialogs);
    if (!accounts)
        return shell::tellFailure(context,
                                  "Không đọc hay ghi được thông số đã chọn: ", accounts.status());
    if (!*accounts) return std::optional<GatheredLedger>();
    const ledger::KhoangTkNt& chosen = **accounts;

    // Only a check that could not be carried out ends the run; what it found is not looked at
    // here.
    auto checked = ledger::rangePostingCheck(session, prompter, reports, *findings);
    if (!checked)
        return shell::tellFailure(context, "Không kiểm tra được bút toán: ", checked.status());

    // Reading comes last, so a run that ends at the accounts' dialog does not load the gathered
    // tables.
    auto range = ledger::readBookRange(session.ddata1);
    if (!range)
        return shell::tellFailure(context, "Không đọc được số liệu đã tổng hợp: ", range.status());
    // The braces follow the field order of GatheredLedger and, inside it, of LedgerChoice: account
    // range, level switches, currency. Reordering those structs means reordering this too. The
    // answers are copied, while the figures are moved to avoid a second copy of the whole range.
    return std::optional<GatheredLedger>(
        GatheredLedger{chosen,
                       {{chosen.sotk1, chosen.sotk2},
                        ledger::levelSwitches(chosen.cap1, chosen.cap2),
                        ledger::bookCurrency(chosen.bcnt1, chosen.bcnt2)},
                       std::move(*range)});
}

namespace {

// Selects the consolidation variant, the row builder, the report layouts and whether an export
// copy is made.
enum class Ledger { Detailed, Summary };

Status runRangeLedger(shell::ShellContext& context, report::ReportService& reports,
                      shell::DialogService& dialogs, Ledger book) {
    shell::ProgramRun run(context);
    const shell::Session& session = context.session;
    Prompter& prompter = context.prompter;

    auto asked = ledger::askMonthRange(session.ddata1, prompter, dialogs);
    if (!asked)
        return shell::tellFailure(context,
                                  "Không đọc hay ghi được khoảng tháng đã chọn: ", asked.status());
    if (!asked->btv) return Status::ok();
    const char* program = book == Ledger::Detailed ? "socai_chitiet_nt" : "socai_tonghop_nt";
    auto gathered = gatherLedgerRange(context, reports, dialogs, asked->period, program);
    // The failure was shown where it arose, so it is returned without a second message.
    if (!gathered) return gathered.status();
    if (!*gathered) return Status::ok();
    const ledger::KhoangTkNt& chosen = (*gathered)->chosen;
    const ledger::LedgerChoice& choice = (*gathered)->choice;
    const ledger::BookPeriod& range = (*gathered)->range;
    // Declared outside the block so that the rows outlive the progress, which ends with the block.
    std::vector<ledger::LedgerRow> rows;
    {
        Progress progress = prompter.startProgress();
        if (book == Ledger::Detailed) {
            rows = ledger::detailedLedgerRows(range, choice, progress,
                                              ledger::LedgerLineOrder::DateSortKindNumber);
            // The finished rows are rewritten in place, so this must come before they are stored.
            // With an opening debit of 100, a debit of 50 in the first month and a credit of 20 in
            // the second, the first month's rows carry 100 and 150 and the second's 150 and 130.
            ledger::restateByMonth(rows);
        } else {
            // The standard entries supply the text for each pair of accounts, which only the
            // summary needs, so the detailed ledger does not depend on their being readable.
            auto entries = ledger::readStandardEntries(session.ddata1);
            if (!entries)
                return shell::tellFailure(context,
                                          "Không đọc được danh mục bút toán: ", entries.status());
            rows = ledger::summaryLedgerRows(range, *entries, choice, progress);
        }
    }
    const table::RecordLayout& layout = data::ledgerRowsLayout();
    // The table is refilled even without rows, so the layout shown afterwards is not fed by an
    // earlier run. The message is given here, as the output call below receives no rows to judge
    // by, and the run goes on instead of returning.
    if (Status filled = ledger::refillBookTable(context, layout, rows); !filled) return filled;
    if (rows.empty()) prompter.ThongBao(ledger::noDataMessage());

    auto parameters = monthRangeParameters(context);
    if (!parameters)
        return shell::tellFailure(context,
                                  "Không đọc được khoảng tháng đã chọn: ", parameters.status());
    // Both codes are trimmed for the heading only; the choice used for the rows holds them as
    // entered.
    parameters->set("sotk1", text::trimmed(chosen.sotk1));
    parameters->set("sotk2", text::trimmed(chosen.sotk2));
    // Both arrays must list their layouts in the same order, because layoutFor is given the
    // currency choice and not the kind of ledger.
    static constexpr std::array<std::string_view, 3> kDetailed = {"socai_ct_nt", "socai_ctnt_nt",
                                                                  "socai_ctnt1_nt"};
    static constexpr std::array<std::string_view, 3> kSummary = {"socai_th_nt", "socai_thnt_nt",
                                                                 "socai_thnt1_nt"};
    const std::string reportName =
        ledger::layoutFor(choice.currency, book == Ledger::Detailed ? kDetailed : kSummary);
    // Only the detailed ledger leaves a copy, under the work table's own name.
    return ledger::outputBook(context, reports, layout,
                              book == Ledger::Detailed
                                  ? ledger::bookOutput(reportName, std::move(*parameters), "")
                                  : ledger::bookOutput(reportName, std::move(*parameters)));
}

}  // namespace

Status socai_chitiet_nt(shell::ShellContext& context, report::ReportService& reports,
                        shell::DialogService& dialogs) {
    return runRangeLedger(context, reports, dialogs, Ledger::Detailed);
}

Status socai_tonghop_nt(shell::ShellContext& context, report::ReportService& reports,
                        shell::DialogService& dialogs) {
    return runRangeLedger(context, reports, dialogs, Ledger::Summary);
}

}  // namespace quvel::rangereports
