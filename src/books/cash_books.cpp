/*
 * Books one account's month into ledger rows, sums those into voucher rows and hands the result to
 * output. Both entry points share runCashBook and differ only in the kind they pass, which steers
 * the starting choice, the rows, the report layouts and the export name. The rows go from step to
 * step in memory; the ledger table is written here but not read back. A step that fails or finds
 * nothing ends the run before the later ones.
 */
#include "books/cash_books.h"

#include "books/book_run.h"
#include "data/book_tables.h"
#include "ledger/balance_month.h"
#include "ledger/cash_book.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"

namespace quvel::books {

namespace {

using ledger::CashBookKind;

Status runCashBook(shell::ShellContext& context, report::ReportService& reports,
                   shell::DialogService& dialogs, CashBookKind kind) {
    shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context.prompter, run.month().status());
    const shell::Session& session = context.session;

    auto start = ledger::chitietSoquyFromSettings(session.ddata1, kind);
    if (!start) return tellFailure(context, "Không đọc được thông số đã chọn: ", start.status());
    const ledger::ChitietSoquy chosen = dialogs.ask(*start);
    if (!chosen.btv) return Status::ok();
    // Tested before the save, so a blank account or currency leaves the stored choice as it was.
    if (text::trimmed(chosen.sotk1).empty() || text::trimmed(chosen.bcnt1).empty())
        return Status::ok();
    if (Status saved = ledger::saveChitietSoquy(session.ddata1, chosen); !saved)
        return tellFailure(context, "Không ghi được thông số đã chọn: ", saved);

    auto period = ledger::readBookMonth(session.ddata1, *run.month());
    if (!period) return tellFailure(context, "Không đọc được số liệu của tháng: ", period.status());
    // Emptied before the account is looked up, so the two early ends below leave no ledger rows of
    // an earlier run in the table.
    if (Status emptied =
            refillBookTable(context, data::ledgerRowsLayout(), std::vector<ledger::LedgerRow>{});
        !emptied)
        return emptied;
    const auto account = ledger::cashBookAccount(*period, chosen.sotk1);
    if (!account) {
        context.prompter.ThongBao(noAccountMessage());
        return Status::ok();
    }
    // The same currency value selects the ledger rows here and the layout at the end, which keeps
    // the two in step.
    const ledger::BookCurrency currency = ledger::bookCurrency(chosen.bcnt1, chosen.bcnt2);
    const std::vector<ledger::LedgerRow> block =
        ledger::cashBookLedgerRows(*period, *account, kind, currency);
    if (block.empty()) {
        context.prompter.ThongBao(noDataMessage());
        return Status::ok();
    }
    if (Status filled = refillBookTable(context, data::ledgerRowsLayout(), block); !filled)
        return filled;

    std::vector<ledger::CashBookRow> rows;
    {
        // The inner scope ends the progress before outputBook starts.
        Progress progress = context.prompter.startProgress();
        rows = ledger::cashBookRows(block, kind, ledger::monthTitle(session._th, session._nm),
                                    progress);
    }

    const bool cash = kind == CashBookKind::Cash;
    // layoutFor picks a name by its position, so the order counts, and both arrays need the same
    // length for the conditional below to compile.
    static constexpr std::array<std::string_view, 3> kCash = {"soquy", "soquy_NT", "soquy_NT1"};
    static constexpr std::array<std::string_view, 3> kBank = {"sotiengoi", "sotiengoi_NT",
                                                              "sotiengoi_NT1"};
    return outputBook(context, reports, data::cashBookLayout(), rows,
                      bookOutput(ledger::layoutFor(currency, cash ? kCash : kBank),
                                 bookParameters(context), cash ? "soquy.dbf" : "sotiengoi.dbf"));
}

}  // namespace

Status so_quy(shell::ShellContext& context, report::ReportService& reports,
              shell::DialogService& dialogs) {
    return runCashBook(context, reports, dialogs, CashBookKind::Cash);
}

Status so_tiengoi(shell::ShellContext& context, report::ReportService& reports,
                  shell::DialogService& dialogs) {
    return runCashBook(context, reports, dialogs, CashBookKind::Bank);
}

}  // namespace quvel::books
