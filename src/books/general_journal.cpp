/*
 * Turns the working month's posting lines within a chosen date range into journal rows, a flat
 * list and the last voucher's part, then fills the tables, prints and exports. so_nkc runs
 * straight down and returns at the first failure. The date check stands before the month is read
 * and any table is refilled, so a refused range changes nothing but the saved settings.
 */
#include "books/general_journal.h"

#include <cstdio>

#include "books/book_run.h"
#include "data/journal_tables.h"
#include "ledger/journal_month.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/working_month.h"

namespace quvel::books {

namespace {

// Month 3 of 2007 gives "03/2007".
std::string monthLabel(data::Period month) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%04d", month.month, month.year);
    return buffer;
}

}  // namespace

// The text is converted once, on the first call, and the reference stays valid afterwards;
// bangke_ct shows the same note.
const std::string& journalDateNote() {
    static const std::string note = text::vni("Ngaøy khoâng phuø hôïp vôùi thaùng hieän haønh");
    return note;
}

Status so_nkc(shell::ShellContext& context, report::ReportService& reports,
              shell::DialogService& dialogs) {
    shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context.prompter, run.month().status());
    const shell::Session& session = context.session;

    auto start = shell::khoangNgayFromSettings(session.ddata1);
    if (!start) return tellFailure(context, "Không đọc được thông số đã chọn: ", start.status());
    // A dialog that closes without setting btv must count as cancelled, so it may not start out
    // true.
    start->btv = false;
    const shell::KhoangNgay chosen = dialogs.ask(*start);
    if (!chosen.btv) return Status::ok();
    // Saving comes before the date check, so even a refused range is kept as the last choice.
    if (Status saved = shell::saveKhoangNgay(session.ddata1, chosen); !saved)
        return tellFailure(context, "Không ghi được thông số đã chọn: ", saved);
    // The working month's dates by the closing-day rule of voucher entry.
    const data::Period working = *run.month();
    if (!shell::inWorkingMonth(chosen.ngay1, working, session.m_ngaykhoaso) ||
        !shell::inWorkingMonth(chosen.ngay2, working, session.m_ngaykhoaso)) {
        context.prompter.ThongBao1(journalDateNote(), 301);
        return Status::ok();
    }

    auto month = ledger::readJournalMonth(session.ddata1, working);
    if (!month) return tellFailure(context, "Không đọc được số liệu của tháng: ", month.status());
    ledger::Journal journal;
    ledger::appendJournal(journal, month->lines, chosen.ngay1, chosen.ngay2, month->chart,
                          ledger::BlankRows::BetweenVouchers);
    std::vector<ledger::JournalExportRow> flat;
    flat.reserve(journal.lines.size());
    const std::string thang = monthLabel(working);
    const std::string tuthang = ledger::journalRangeText(chosen.ngay1, chosen.ngay2);
    // There is one record per posting line, not per printed row, and each repeats the same month
    // and range texts.
    for (const auto& line : journal.lines) flat.push_back({line, thang, tuthang});
    const ledger::JournalVoucher last = ledger::lastJournalVoucher(journal);

    // SO_NKC1 and SO_NKC2 are filled voucher by voucher: a run without a voucher leaves them.
    if (!journal.rows.empty()) {
        if (Status s = refillBookTable(context, data::voucherJournalLayout(), last.rows); !s)
            return s;
        if (Status s = refillBookTable(context, data::journalLinesLayout(), last.lines); !s)
            return s;
    }
    // This stands outside the condition above on purpose: a run without lines must empty the flat
    // table, or the export below would copy the previous run's lines.
    if (Status s = refillBookTable(context, data::journalExportLayout(), flat); !s) return s;

    shell::ReportOutput output = bookOutput("so_nkc", bookParameters(context), "so_nkc.dbf");
    output.noData = noDataMessage();
    if (Status shown =
            outputBook(context, reports, data::journalRowsLayout(), journal.rows, output);
        !shown)
        return shown;
    // The flat list needs its own copy because the output above carries only the journal rows; it
    // is made only once the report was shown without failure.
    return exportBook(context, data::journalExportLayout(), "so_nkc_xls.dbf");
}

}  // namespace quvel::books
