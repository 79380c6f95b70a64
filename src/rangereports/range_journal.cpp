/*
 * Lays out the journal of a range of months and leaves it as a report and two export copies. One
 * walk over the months computes everything in memory: the journal's rows, the last voucher and the
 * export lines. These are then stored table by table, and the first failure ends the run with the
 * tables already written left in place.
 */
#include "rangereports/range_journal.h"

#include "data/journal_tables.h"
#include "ledger/book_output.h"
#include "ledger/journal_month.h"
#include "ledger/range_period.h"
#include "rangereports/range_journal_output.h"
#include "shell/program_run.h"

namespace quvel::rangereports {

Status so_nkc_nt(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& rangeDialogs) {
    shell::ProgramRun run(context);
    const shell::Session& session = context.session;

    auto asked = ledger::askMonthRange(session.ddata1, context.prompter, rangeDialogs);
    if (!asked)
        return shell::tellFailure(context,
                                  "Không đọc hay ghi được khoảng tháng đã chọn: ", asked.status());
    if (!asked->btv) return Status::ok();

    auto journal = ledger::journalOverMonths(
        asked->period.months(), ledger::journalMonthReader(session.ddata1), context.prompter);
    if (!journal)
        return shell::tellFailure(context, "Không đọc được số liệu của tháng: ", journal.status());

    // This table has to be filled here, since exportBook at the end is given only a layout and
    // copies what the table holds.
    if (Status s = ledger::refillBookTable(context, data::journalExportLayout(), journal->lines);
        !s)
        return s;
    // SO_NKC1 and SO_NKC2 are filled voucher by voucher: a run without a voucher leaves them.
    if (!journal->last.lines.empty()) {
        if (Status s =
                ledger::refillBookTable(context, data::voucherJournalLayout(), journal->last.rows);
            !s)
            return s;
        if (Status s =
                ledger::refillBookTable(context, data::journalLinesLayout(), journal->last.lines);
            !s)
            return s;
    }

    shell::ReportOutput output = ledger::bookOutput(
        "so_nkc_nt", journalRangeParameters(session, asked->period), "so_nkc.dbf");
    // showAfterNoData is not set, so an empty journal gives this message and no layout.
    output.noData = ledger::noDataMessage();
    // outputBook takes the rows and fills SO_NKC itself. If it fails, the second export copy is
    // not attempted.
    if (Status shown =
            ledger::outputBook(context, reports, data::journalRowsLayout(), journal->rows, output);
        !shown)
        return shown;
    return ledger::exportBook(context, data::journalExportLayout(), "so_nkc_xls.dbf");
}

}  // namespace quvel::rangereports
