/*
 * Produces a cash book over several months. Two questions come first, the months and then the
 * account; cashBookOverMonths then computes the rows of both work tables in memory,
 * refillBookTable writes them, and outputBook puts out the second table. No work table is refilled
 * before both dialogs are confirmed and the computation has succeeded.
 */
#include "rangereports/range_cash_book.h"

#include <array>

#include "data/book_tables.h"
#include "ledger/book_output.h"
#include "ledger/cash_book.h"
#include "ledger/chitiet_soquy.h"
#include "ledger/range_period.h"
#include "platform/text/compare.h"
#include "rangereports/range_journal_output.h"
#include "shell/program_run.h"

namespace quvel::rangereports {

Status so_quy_nt(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs) {
    shell::ProgramRun run(context);
    const shell::Session& session = context.session;

    auto asked = ledger::askMonthRange(session.ddata1, context.prompter, dialogs);
    if (!asked)
        return shell::tellFailure(context,
                                  "Không đọc hay ghi được khoảng tháng đã chọn: ", asked.status());
    if (!asked->btv) return Status::ok();

    // The account (HOIBAN2): preset from the cash account, never kept.
    auto start = ledger::chitietSoquyFromSettings(session.ddata1, ledger::CashBookKind::Cash);
    if (!start)
        return shell::tellFailure(context, "Không đọc được thông số đã chọn: ", start.status());
    // The flag is cleared before asking, so values handed back unchanged count as Cancel.
    start->btv = false;
    const ledger::ChitietSoquy chosen = dialogs.ask(*start);
    if (!chosen.btv) return Status::ok();
    if (text::trimmed(chosen.sotk1).empty() || text::trimmed(chosen.bcnt1).empty())
        return Status::ok();

    // The currency decides both how the rows are computed and which layout shows them, so the two
    // stay in step.
    const ledger::BookCurrency currency = ledger::bookCurrency(chosen.bcnt1, chosen.bcnt2);
    auto book =
        ledger::cashBookOverMonths(asked->period.months(), ledger::bookMonthReader(session.ddata1),
                                   chosen.sotk1, currency, context.prompter);
    if (!book)
        return shell::tellFailure(context, "Không đọc được số liệu của tháng: ", book.status());
    // Both tables are written before the missing account is tested, so they hold the months
    // computed up to that point even when the run stops below.
    if (Status s = ledger::refillBookTable(context, data::ledgerRowsLayout(), book->ledgerRows); !s)
        return s;
    if (Status s = ledger::refillBookTable(context, data::cashBookLayout(), book->rows); !s)
        return s;
    if (book->missingAccount) {
        context.prompter.ThongBao(ledger::noAccountMessage());
        return Status::ok();
    }

    static constexpr std::array<std::string_view, 3> kLayouts = {"soquy_lt", "soquy_lt_nt",
                                                                 "soquy_lt_nt1"};
    // The title's range comes from the answer just given, not from a new read of the settings.
    return ledger::outputBook(
        context, reports, data::cashBookLayout(),
        ledger::bookOutput(ledger::layoutFor(currency, kLayouts),
                           journalRangeParameters(session, asked->period), "soquy.dbf"));
}

}  // namespace quvel::rangereports
