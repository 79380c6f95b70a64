/*
 * Produces the detail and the summary debt book through one shared routine, with an enum value
 * selecting what differs: the consolidation variant, the row builder, the table layout, the report
 * layouts and the export copy. The months' figures are consolidated into work tables, read back as
 * one BookPeriod, turned into rows in memory, written to the book's table and then shown. The
 * steps are tied together by the settings under ddata1: the range dialog has to run before the
 * title and the report parameters are read back from there. Each step that fails or is declined
 * returns at once, so later steps can rely on the earlier ones.
 */
#include "rangereports/range_debt_books.h"

#include <array>

#include "data/book_tables.h"
#include "ledger/balance_month.h"
#include "ledger/book_output.h"
#include "ledger/consolidation.h"
#include "ledger/debt_book.h"
#include "ledger/range_period.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "rangereports/range_book_output.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"

namespace quvel::rangereports {

namespace {

// The tests below compare with Detail and take the other branch otherwise, so a further value
// would run as the summary until each of those places is extended.
enum class DebtBook { Detail, Summary };

// "Töø thaùng " + tuthang + "->" + denthang, both trimmed, as the settings keep them.
Result<std::string> summaryTitle(const std::filesystem::path& dataFolder) {
    // Stored texts " 01/2024" and "03/2024" give "Töø thaùng 01/2024->03/2024", with no spaces
    // around the arrow. The first key that cannot be read decides the status returned.
    auto from = shell::readSettingText(dataFolder, "tuthang");
    if (!from) return from.status();
    auto to = shell::readSettingText(dataFolder, "denthang");
    if (!to) return to.status();
    return text::vni("Töø thaùng ") + text::trimmed(*from) + "->" + text::trimmed(*to);
}

// An ok status covers a finished book, an empty one and a run ended at a dialog, so a caller
// cannot tell these apart by the result.
Status runRangeDebtBook(shell::ShellContext& context, report::ReportService& reports,
                        shell::DialogService& dialogs, DebtBook book) {
    shell::ProgramRun run(context);
    const shell::Session& session = context.session;
    Prompter& prompter = context.prompter;

    auto asked = ledger::askMonthRange(session.ddata1, prompter, dialogs);
    if (!asked)
        return shell::tellFailure(context,
                                  "Không đọc hay ghi được khoảng tháng đã chọn: ", asked.status());
    if (!asked->btv) return Status::ok();
    // The name selects the consolidation variant, whose result is dereferenced directly below:
    // both names must be ones that consolidationVariant knows.
    const char* program = book == DebtBook::Detail ? "chitiet_cn_nt" : "tonghop_cn_nt";
    auto findings = ledger::consolidate(session.ddata1, asked->period,
                                        *ledger::consolidationVariant(program), prompter);
    if (!findings)
        return shell::tellFailure(context,
                                  "Không tổng hợp được số liệu các tháng: ", findings.status());

    // Consolidation has to come first, because this dialog offers the customers of KHTH, which the
    // consolidation has just gathered.
    auto start = ledger::chitietCnNtStart(session.ddata1);
    if (!start)
        return shell::tellFailure(context, "Không đọc được thông số đã chọn: ", start.status());
    const ledger::ChitietCnNt chosen = dialogs.ask(*start);
    // Cancelling returns before the save, so the choices remembered earlier stay as they were,
    // although the months have already been gathered.
    if (!chosen.btv) return Status::ok();
    // The range is kept before it is checked, so a blank range is remembered too.
    if (Status saved = ledger::saveChitietCn(session.ddata1, chosen); !saved)
        return shell::tellFailure(context, "Không ghi được thông số đã chọn: ", saved);
    // One blank code is enough to end the run, and a code of spaces counts as blank. No message is
    // shown.
    if (text::trimmed(chosen.makh1).empty() || text::trimmed(chosen.makh2).empty())
        return Status::ok();
    // After this test the kind is one of two values, which is why a single bool can stand for it
    // from here on.
    const std::string kind = text::trimmed(chosen.loaicn1);
    if (kind != ledger::kReceivables && kind != ledger::kPayables) return Status::ok();
    const bool receivables = kind == ledger::kReceivables;

    // Both accounts are read whichever kind was chosen, since the opposite account goes into the
    // choice as well.
    auto receivable = shell::readSettingText(session.ddata1, "tk_phaithu");
    if (!receivable)
        return shell::tellFailure(context, "Không đọc được thông số: ", receivable.status());
    auto payable = shell::readSettingText(session.ddata1, "tk_phaitra");
    if (!payable) return shell::tellFailure(context, "Không đọc được thông số: ", payable.status());
    ledger::DebtChoice choice;
    choice.kind = receivables ? ledger::DebtKind::Receivable : ledger::DebtKind::Payable;
    // The two settings swap places with the kind: with 131 in tk_phaithu and 331 in tk_phaitra, a
    // payables run gets account 331 and otherAccount 131.
    choice.account = text::trimmed(receivables ? *receivable : *payable);
    choice.otherAccount = text::trimmed(receivables ? *payable : *receivable);
    choice.makh1 = chosen.makh1;
    choice.makh2 = chosen.makh2;
    choice.currency = ledger::bookCurrency(chosen.bcnt1, chosen.bcnt2);

    // The customers option is needed because the debt rows start from the customers' openings; the
    // ledgers over accounts call the same reader without it.
    auto period = ledger::readBookRange(session.ddata1, {.customers = true});
    if (!period)
        return shell::tellFailure(context, "Không đọc được số liệu đã tổng hợp: ", period.status());

    // The layout has to describe the row type written with it below, so it is chosen by the same
    // test on the book.
    const table::RecordLayout& layout =
        book == DebtBook::Detail ? data::ledgerRowsLayout() : data::debtSummaryLayout();
    // Only one of these two is filled in a run and the other stays empty, so each later use has to
    // select by book again.
    ledger::DebtDetail detail;
    ledger::DebtSummary summary;
    if (book == DebtBook::Detail) {
        Progress progress = prompter.startProgress();
        detail = ledger::debtDetailRows(*period, choice, progress);
    } else {
        // The title is read before the progress starts, so an unreadable setting ends the run
        // without any row work begun.
        auto title = summaryTitle(session.ddata1);
        if (!title)
            return shell::tellFailure(context,
                                      "Không đọc được khoảng tháng đã chọn: ", title.status());
        Progress progress = prompter.startProgress();
        summary = ledger::debtSummaryRows(*period, choice, *title, progress);
    }
    const bool empty = book == DebtBook::Detail ? detail.rows.empty() : summary.rows.empty();
    const std::vector<ledger::MissingCustomerLine>& missing =
        book == DebtBook::Detail ? detail.missing : summary.missing;
    // The refill comes before the test for an empty book, so that a run without rows does not
    // leave an earlier run's rows in the table.
    if (Status filled = book == DebtBook::Detail
                            ? ledger::refillBookTable(context, layout, detail.rows)
                            : ledger::refillBookTable(context, layout, summary.rows);
        !filled)
        return filled;
    // Our rule: lines left out for a customer missing from KHTH are named after the book.
    const auto tellMissing = [&] {
        if (!missing.empty())
            prompter.ThongBao(ledger::missingCustomersNote(missing, choice.account));
    };
    // A book can be empty just because its lines were left out for missing customers, so the note
    // follows the no-data message here too. No report is shown.
    if (empty) {
        prompter.ThongBao(ledger::noDataMessage());
        tellMissing();
        return Status::ok();
    }

    auto parameters = monthRangeParameters(context);
    if (!parameters)
        return shell::tellFailure(context,
                                  "Không đọc được khoảng tháng đã chọn: ", parameters.status());
    // This has to be set before the branches below, as each of them moves the parameters into its
    // output.
    parameters->set("sotk", choice.account);
    Status outcome;
    if (book == DebtBook::Detail) {
        // layoutFor picks an entry from the currency choice alone, so both arrays must keep their
        // entries in the same order.
        static constexpr std::array<std::string_view, 3> k131 = {
            "chitiet_cn131_nt", "chitiet_cn131nt_nt", "chitiet_cn131nt1_nt"};
        static constexpr std::array<std::string_view, 3> k331 = {
            "chitiet_cn331_nt", "chitiet_cn331nt_nt", "chitiet_cn331nt1_nt"};
        outcome = ledger::outputBook(
            context, reports, layout,
            ledger::bookOutput(ledger::layoutFor(choice.currency, receivables ? k131 : k331),
                               std::move(*parameters)));
    } else {
        // The summary has a local and a foreign layout; bcnt2 does not count.
        static constexpr std::array<std::string_view, 3> k131 = {
            "tonghop_cn131_nt", "tonghop_cn131NT_nt", "tonghop_cn131NT_nt"};
        static constexpr std::array<std::string_view, 3> k331 = {
            "tonghop_cn331_nt", "tonghop_cn331NT_nt", "tonghop_cn331NT_nt"};
        // The extra last argument is what asks for the export copy; the detail book's call leaves
        // it out and so makes none.
        outcome = ledger::outputBook(
            context, reports, layout,
            ledger::bookOutput(ledger::layoutFor(choice.currency, receivables ? k131 : k331),
                               std::move(*parameters), ""));
    }
    // The note is given even when the output failed, and the output's own status is still what the
    // caller receives.
    tellMissing();
    return outcome;
}

}  // namespace

Status chitiet_cn_nt(shell::ShellContext& context, report::ReportService& reports,
                     shell::DialogService& dialogs) {
    return runRangeDebtBook(context, reports, dialogs, DebtBook::Detail);
}

Status tonghop_cn_nt(shell::ShellContext& context, report::ReportService& reports,
                     shell::DialogService& dialogs) {
    return runRangeDebtBook(context, reports, dialogs, DebtBook::Summary);
}

}  // namespace quvel::rangereports
