/*
 * Filters the working month's posting lines by date range and kind, then hands the rows over once
 * for table, report and export copy. The choice passes from the settings through the dialog and
 * back to the settings before any line is read. The date note is shared with the general journal.
 */
#include "books/voucher_register_book.h"

#include "books/book_run.h"
#include "books/general_journal.h"
#include "data/journal_tables.h"
#include "ledger/journal_month.h"
#include "ledger/voucher_register.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::books {

namespace {

namespace fs = std::filesystem;

// "C" and a padded "C " are on; "K", "c" and an empty text are off.
bool on(const std::string& flag) { return text::trimmed(flag) == "C"; }

}  // namespace

Status bangke_ct(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs) {
    shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context.prompter, run.month().status());
    const shell::Session& session = context.session;

    auto start = khoangNgay1FromSettings(session.ddata1);
    if (!start) return tellFailure(context, "Không đọc được thông số đã chọn: ", start.status());
    // The register dialog's form hands back the btv it was given when its window box closes it, so
    // false here makes that a cancel.
    start->btv = false;
    const KhoangNgay1 chosen = dialogs.ask(*start);
    if (!chosen.btv) return Status::ok();
    if (Status saved = saveKhoangNgay1(session.ddata1, chosen); !saved)
        return tellFailure(context, "Không ghi được thông số đã chọn: ", saved);
    const data::Period working = *run.month();
    // This rule gets the month number alone, while the general journal's check gets the whole
    // period, so the two are not interchangeable.
    if (!ledger::registerDateFits(chosen.ngay1, working.month, session.m_ngaykhoaso) ||
        !ledger::registerDateFits(chosen.ngay2, working.month, session.m_ngaykhoaso)) {
        context.prompter.ThongBao1(journalDateNote(), 301);
        return Status::ok();
    }

    auto month = ledger::readJournalMonth(session.ddata1, working);
    if (!month) return tellFailure(context, "Không đọc được số liệu của tháng: ", month.status());
    // The flags are matched by position, and swapping two would still compile, so keep this order
    // in step with RegisterKinds.
    const ledger::RegisterKinds kinds{on(chosen.pt1), on(chosen.pc1), on(chosen.bc1),
                                      on(chosen.bn1), on(chosen.bt1), on(chosen.mt1),
                                      on(chosen.pk1)};
    const auto rows = ledger::registerRows(month->lines, chosen.ngay1, chosen.ngay2, kinds);
    shell::ReportOutput output = bookOutput("bangke_ct", bookParameters(context));
    output.noData = noDataMessage();
    // Naming the folder and file here asks outputBook for the copy, so no separate export call
    // follows.
    output.exportFolder = shell::kListExportFolder;
    output.exportName = "bangke_ct.dbf";
    return outputBook(context, reports, data::voucherRegisterLayout(), rows, output);
}

}  // namespace quvel::books
