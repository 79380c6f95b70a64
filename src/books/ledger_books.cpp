/*
 * Runs both ledgers through runLedger; the two public functions differ only in the Ledger value
 * they pass. That value decides how the rows are worked out and which list of layouts is used. The
 * dialog, the settings, the reading of the month and the table layout are common, so a change to
 * them affects both books.
 */
#include "books/ledger_books.h"

#include "books/book_run.h"
#include "data/book_tables.h"
#include "ledger/balance_month.h"
#include "ledger/khoang_tk.h"
#include "ledger/ledger_rows_detailed.h"
#include "ledger/ledger_rows_summary.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"

namespace quvel::books {

namespace {

enum class Ledger { Detailed, Summary };

Status runLedger(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs, Ledger book) {
    shell::ProgramRun run(context);
    // Checked before the dialog opens, so nobody is asked for accounts when there is no month to
    // work on.
    if (!run.month()) return shell::tellFailure(context.prompter, run.month().status());
    const shell::Session& session = context.session;

    auto start = ledger::khoangTkFromSettings(session.ddata1);
    if (!start) return tellFailure(context, "Không đọc được thông số đã chọn: ", start.status());
    const ledger::KhoangTk chosen = dialogs.ask(ledger::khoangTkOnOpening(*start));
    if (!chosen.btv) return Status::ok();
    // An account of spaces only counts as empty. The test has to stay ahead of the save, or an
    // unfinished range would replace the last good one.
    if (text::trimmed(chosen.sotk1).empty() || text::trimmed(chosen.sotk2).empty())
        return Status::ok();
    if (Status saved = ledger::saveKhoangTk(session.ddata1, chosen); !saved)
        return tellFailure(context, "Không ghi được thông số đã chọn: ", saved);

    auto period = ledger::readBookMonth(session.ddata1, *run.month());
    if (!period) return tellFailure(context, "Không đọc được số liệu của tháng: ", period.status());
    // The accounts go into the choice as the dialog gave them; only the report parameters below
    // get them trimmed.
    const ledger::LedgerChoice choice{{chosen.sotk1, chosen.sotk2},
                                      ledger::levelSwitches(chosen.cap1, chosen.cap2),
                                      ledger::bookCurrency(chosen.bcnt1, chosen.bcnt2)};
    std::vector<ledger::LedgerRow> rows;
    {
        // The enclosing braces end the progress display once the rows are ready, before the report
        // is prepared and shown.
        Progress progress = context.prompter.startProgress();
        if (book == Ledger::Detailed) {
            rows = ledger::detailedLedgerRows(*period, choice, progress);
        } else {
            // Only the summary ledger needs the standard entries, so trouble reading them cannot
            // stop the detailed one.
            auto entries = ledger::readStandardEntries(session.ddata1);
            if (!entries)
                return tellFailure(context, "Không đọc được danh mục bút toán: ", entries.status());
            rows = ledger::summaryLedgerRows(*period, *entries, choice, progress);
        }
    }
    report::ReportParameters parameters = bookParameters(context);
    parameters.set("sotk1", text::trimmed(chosen.sotk1));
    parameters.set("sotk2", text::trimmed(chosen.sotk2));
    // Both lists must keep the same order, because layoutFor picks from either one by the same
    // currency choice.
    static constexpr std::array<std::string_view, 3> kDetailed = {"socai_ct", "socai_ctnt",
                                                                  "socai_ctnt1"};
    static constexpr std::array<std::string_view, 3> kSummary = {"socai_th", "socai_thnt",
                                                                 "socai_thnt1"};
    shell::ReportOutput output = bookOutput(
        ledger::layoutFor(choice.currency, book == Ledger::Detailed ? kDetailed : kSummary),
        std::move(parameters));
    // The ledgers say there is no data and show their empty layout all the same.
    output.noData = noDataMessage();
    output.showAfterNoData = true;
    return outputBook(context, reports, data::ledgerRowsLayout(), rows, output);
}

}  // namespace

Status socai_chitiet(shell::ShellContext& context, report::ReportService& reports,
                     shell::DialogService& dialogs) {
    return runLedger(context, reports, dialogs, Ledger::Detailed);
}

Status socai_tonghop(shell::ShellContext& context, report::ReportService& reports,
                     shell::DialogService& dialogs) {
    return runLedger(context, reports, dialogs, Ledger::Summary);
}

}  // namespace quvel::books
