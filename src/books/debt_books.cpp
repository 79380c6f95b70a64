/*
 * Runs the detail and the summary debt book through one routine, with DebtBook choosing the row
 * builder, table layout, report names and export. The dialog's choice and two account settings are
 * gathered into a DebtChoice, which the ledger functions turn into rows plus a list of lines whose
 * customer is missing. The table is refilled from those rows, then the book is output, and the
 * missing lines are told last. The dialog's range is saved before anything is checked, so that
 * order must stay.
 */
#include "books/debt_books.h"

#include "books/book_run.h"
#include "data/book_tables.h"
#include "ledger/balance_month.h"
#include "ledger/cash_book.h"
#include "ledger/chitiet_cn.h"
#include "ledger/debt_book.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"

namespace quvel::books {

namespace {

enum class DebtBook { Detail, Summary };

Status runDebtBook(shell::ShellContext& context, report::ReportService& reports,
                   shell::DialogService& dialogs, DebtBook book) {
    shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context.prompter, run.month().status());
    const shell::Session& session = context.session;

    auto start = ledger::chitietCnStart(session.ddata1, *run.month());
    if (!start) return tellFailure(context, "Không mở được danh mục khách hàng: ", start.status());
    const ledger::ChitietCn chosen = dialogs.ask(*start);
    if (!chosen.btv) return Status::ok();
    // The range is kept before it is checked, so a refused range is remembered too.
    if (Status saved = ledger::saveChitietCn(session.ddata1, chosen); !saved)
        return tellFailure(context, "Không ghi được thông số đã chọn: ", saved);
    const std::string kind = text::trimmed(chosen.loaicn1);
    if (text::trimmed(chosen.makh1).empty() || text::trimmed(chosen.makh2).empty())
        return Status::ok();
    if (kind != ledger::kReceivables && kind != ledger::kPayables) return Status::ok();
    // Past the check above the kind is one of two, so false here means payables.
    const bool receivables = kind == ledger::kReceivables;

    // Both accounts are read whichever kind was chosen, because the one not being reported still
    // goes into the choice as otherAccount. For receivables, account comes from tk_phaithu and
    // otherAccount from tk_phaitra; for payables the two swap.
    auto receivable = shell::readSettingText(session.ddata1, "tk_phaithu");
    if (!receivable) return tellFailure(context, "Không đọc được thông số: ", receivable.status());
    auto payable = shell::readSettingText(session.ddata1, "tk_phaitra");
    if (!payable) return tellFailure(context, "Không đọc được thông số: ", payable.status());
    ledger::DebtChoice choice;
    choice.kind = receivables ? ledger::DebtKind::Receivable : ledger::DebtKind::Payable;
    choice.account = text::trimmed(receivables ? *receivable : *payable);
    choice.otherAccount = text::trimmed(receivables ? *payable : *receivable);
    // The customer codes are passed on as the dialog gave them, blanks included, while the
    // accounts above are trimmed.
    choice.makh1 = chosen.makh1;
    choice.makh2 = chosen.makh2;
    choice.currency = ledger::bookCurrency(chosen.bcnt1, chosen.bcnt2);

    auto period = ledger::readBookMonth(session.ddata1, *run.month(), {.customers = true});
    if (!period) return tellFailure(context, "Không đọc được số liệu của tháng: ", period.status());

    // The layout has to describe the row type passed with it to refillBookTable and outputBook, so
    // this choice and the later ones on `book` must change together.
    const table::RecordLayout& layout =
        book == DebtBook::Detail ? data::ledgerRowsLayout() : data::debtSummaryLayout();
    // Just one of these is filled in a run; the other stays empty, which is why each later read
    // tests `book` first.
    ledger::DebtDetail detail;
    ledger::DebtSummary summary;
    {
        Progress progress = context.prompter.startProgress();
        if (book == DebtBook::Detail)
            detail = ledger::debtDetailRows(*period, choice, progress);
        else
            summary = ledger::debtSummaryRows(
                *period, choice, ledger::monthTitle(session._th, session._nm), progress);
    }
    const bool empty = book == DebtBook::Detail ? detail.rows.empty() : summary.rows.empty();
    // Both operands are members of locals declared above, so this binds without a copy and stays
    // valid until the function returns.
    const std::vector<ledger::MissingCustomerLine>& missing =
        book == DebtBook::Detail ? detail.missing : summary.missing;
    // Refilled even when there are no rows, so a run that finds nothing clears the table instead
    // of leaving the rows of an earlier one.
    if (Status filled = book == DebtBook::Detail ? refillBookTable(context, layout, detail.rows)
                                                 : refillBookTable(context, layout, summary.rows);
        !filled)
        return filled;
    // Our rule: lines left out for a customer missing from the catalog are named after the book.
    const auto tellMissing = [&] {
        if (!missing.empty())
            context.prompter.ThongBao(ledger::missingCustomersNote(missing, choice.account));
    };
    // Having no rows does not mean having no missing customers: all the lines met may have been
    // left out, so the note is still given after the no-data message.
    if (empty) {
        context.prompter.ThongBao(noDataMessage());
        tellMissing();
        return Status::ok();
    }

    report::ReportParameters parameters = bookParameters(context);
    // The report receives the trimmed account, the same text the rows were selected with.
    parameters.set("sotk", choice.account);
    Status outcome;
    if (book == DebtBook::Detail) {
        static constexpr std::array<std::string_view, 3> k131 = {"chitiet_cn131", "chitiet_cn131nt",
                                                                 "chitiet_cn131nt1"};
        static constexpr std::array<std::string_view, 3> k331 = {"chitiet_cn331", "chitiet_cn331nt",
                                                                 "chitiet_cn331nt1"};
        // The detail book passes no file name to bookOutput; the summary below passes congno.dbf.
        outcome =
            outputBook(context, reports, layout,
                       bookOutput(ledger::layoutFor(choice.currency, receivables ? k131 : k331),
                                  std::move(parameters)));
    } else {
        // The summary has a local and a foreign layout; bcnt2 does not count.
        static constexpr std::array<std::string_view, 3> k131 = {"tonghop_cn131", "tonghop_cn131NT",
                                                                 "tonghop_cn131NT"};
        // The foreign name stands twice because layoutFor expects three positions: a choice that
        // picks the third entry gets tonghop_cn331NT, just as the second does.
        static constexpr std::array<std::string_view, 3> k331 = {"tonghop_cn331", "tonghop_cn331NT",
                                                                 "tonghop_cn331NT"};
        outcome =
            outputBook(context, reports, layout,
                       bookOutput(ledger::layoutFor(choice.currency, receivables ? k131 : k331),
                                  std::move(parameters), "congno.dbf"));
    }
    // The outcome is held back until here so that the note also appears when output failed.
    tellMissing();
    return outcome;
}

}  // namespace

Status chitiet_cn(shell::ShellContext& context, report::ReportService& reports,
                  shell::DialogService& dialogs) {
    return runDebtBook(context, reports, dialogs, DebtBook::Detail);
}

Status tonghop_cn(shell::ShellContext& context, report::ReportService& reports,
                  shell::DialogService& dialogs) {
    return runDebtBook(context, reports, dialogs, DebtBook::Summary);
}

}  // namespace quvel::books
