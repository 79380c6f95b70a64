/*
 * Lists a detailed ledger between two dates by way of the whole months around them. The months are
 * gathered and the accounts chosen by the step shared with the ledgers over months; the balances
 * at the from-date are then worked out, stored and used to cut the range down to the dates. The
 * same row builder as for the month ledgers runs on that narrowed period. The balances must be
 * computed before the cut, because they depend on lines that the cut removes.
 */
#include "rangereports/range_ledger_dates.h"

#include <array>

#include "data/book_tables.h"
#include "ledger/balance_month.h"
#include "ledger/book_output.h"
#include "ledger/ledger_rows_detailed.h"
#include "ledger/range_period.h"
#include "ledger/start_date_balances.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "rangereports/range_book_output.h"
#include "rangereports/range_ledgers.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"

namespace quvel::rangereports {

Status socai_ct_ngay(shell::ShellContext& context, report::ReportService& reports,
                     shell::DialogService& dialogs) {
    shell::ProgramRun run(context);
    const shell::Session& session = context.session;
    Prompter& prompter = context.prompter;

    auto asked = ledger::askDateRange(session.ddata1, prompter, dialogs);
    if (!asked)
        return shell::tellFailure(context,
                                  "Không đọc hay ghi được khoảng ngày đã chọn: ", asked.status());
    if (!asked->btv) return Status::ok();
    // The dialog's result is used only for its answer and its months, so the exact dates are read
    // back from the settings, where askDateRange has kept them.
    auto from = shell::readSettingDate(session.ddata1, "tungay");
    if (!from)
        return shell::tellFailure(context, "Không đọc được khoảng ngày đã chọn: ", from.status());
    auto to = shell::readSettingDate(session.ddata1, "denngay");
    if (!to)
        return shell::tellFailure(context, "Không đọc được khoảng ngày đã chọn: ", to.status());
    auto gathered = gatherLedgerRange(context, reports, dialogs, asked->period, "socai_ct_ngay");
    // Two levels are tested: a failed result has already been shown by gatherLedgerRange and is
    // only passed on, while an empty optional means that the accounts' dialog ended the run.
    if (!gathered) return gathered.status();
    if (!*gathered) return Status::ok();
    const ledger::KhoangTkNt& chosen = (*gathered)->chosen;
    const ledger::LedgerChoice& choice = (*gathered)->choice;
    const ledger::BookPeriod& range = (*gathered)->range;
    // The full range is used, not the narrowed period: an account opening the range with a debit
    // of 100 and debited 30 before the from-date starts the ledger at 130.
    const std::vector<ledger::StartBalance> balances =
        ledger::startDateBalances(range, choice.range, *from);
    {
        // The braces end this progress before the next one is started.
        Progress progress = prompter.startProgress();
        if (Status written =
                ledger::writeStartDateBalances(session.ddata1, range, balances, *from, progress);
            !written)
            return shell::tellFailure(context, "Không ghi được số dư đầu ngày: ", written);
    }
    // This yields a separate period and leaves the gathered range as it was; the rows below must
    // be built from the period, or lines outside the dates would be listed.
    const ledger::BookPeriod period = ledger::betweenDates(range, balances, *from, *to);
    std::vector<ledger::LedgerRow> rows;
    {
        Progress progress = prompter.startProgress();
        // The ledgers over months leave this argument out. It names the dates for the ledger's
        // rows, apart from the title set in kybc.
        const std::string dates =
            text::vni(" töø ngaøy ") + text::formatDate(*from) + "->" + text::formatDate(*to);
        rows = ledger::detailedLedgerRows(period, choice, progress,
                                          ledger::LedgerLineOrder::DateSortKindNumber, dates);
    }
    const table::RecordLayout& layout = data::ledgerRowsLayout();

    report::ReportParameters parameters = shell::companyParameters(session);
    parameters.set("kybc", text::vni("Töø ngaøy ") + text::formatDate(*from) +
                               text::vni(" ñeán ngaøy ") + text::formatDate(*to));
    parameters.set("sotk1", text::trimmed(chosen.sotk1));
    parameters.set("sotk2", text::trimmed(chosen.sotk2));
    // The order matters, as layoutFor selects the entry by the currency choice.
    static constexpr std::array<std::string_view, 3> kLayouts = {"socai_ct_ngay", "socai_ctnt_ngay",
                                                                 "socai_ctnt1_ngay"};
    shell::ReportOutput output =
        ledger::bookOutput(ledger::layoutFor(choice.currency, kLayouts), std::move(parameters));
    // The ledgers say there is no data and show their empty layout all the same.
    output.noData = ledger::noDataMessage();
    output.showAfterNoData = true;
    // The rows are handed over with the output, so SOCAI_CT is filled inside this call and no
    // separate refill is needed.
    return ledger::outputBook(context, reports, layout, rows, output);
}

}  // namespace quvel::rangereports
