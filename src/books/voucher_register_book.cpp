#include "books/voucher_register_book.h"

#include <system_error>

#include "books/book_run.h"
#include "books/general_journal.h"
#include "data/journal_tables.h"
#include "ledger/journal_month.h"
#include "ledger/voucher_register.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/drive_path.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"

namespace quvel::books {

namespace {

namespace fs = std::filesystem;

bool on(const std::string& flag) { return text::trimmed(flag) == "C"; }

// Copies BANGKE_CT into d:\qv2007\bc_xls (made when missing, an earlier copy replaced); a copy
// that cannot be made is shown and returned.
Status exportRegister(shell::ShellContext& context) {
    const fs::path folder = shell::mapDrivePath(context.session.droot, shell::kListExportFolder);
    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path work = table::resolveTableFile(context.session.ddata1,
                                                  data::voucherRegisterLayout().stem + ".DBF");
    Status copied = error ? Status::error(folder.string() + ": " + error.message())
                          : table::copyTableFile(work, table::resolveTableFile(folder,
                                                                               "bangke_ct.dbf"));
    if (!copied)
        return bookFailure(context, "Không chép được bảng in vào thư mục xuất: ", copied);
    return Status::ok();
}

}  // namespace

Status bangke_ct(shell::ShellContext& context, report::ReportService& reports,
                 shell::DialogService& dialogs) {
    shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context.prompter, run.month().status());
    const shell::Session& session = context.session;

    auto start = khoangNgay1FromSettings(session.ddata1);
    if (!start) return bookFailure(context, "Không đọc được thông số đã chọn: ", start.status());
    start->btv = false;
    const KhoangNgay1 chosen = dialogs.ask(*start);
    if (!chosen.btv) return Status::ok();
    if (Status saved = saveKhoangNgay1(session.ddata1, chosen); !saved)
        return bookFailure(context, "Không ghi được thông số đã chọn: ", saved);
    const data::Period working = *run.month();
    if (!ledger::registerDateFits(chosen.ngay1, working.month, session.m_ngaykhoaso) ||
        !ledger::registerDateFits(chosen.ngay2, working.month, session.m_ngaykhoaso)) {
        context.prompter.ThongBao1(journalDateNote(), 301);
        return Status::ok();
    }

    auto month = ledger::readJournalMonth(session.ddata1, working);
    if (!month) return bookFailure(context, "Không đọc được số liệu của tháng: ", month.status());
    const ledger::RegisterKinds kinds{on(chosen.pt1), on(chosen.pc1), on(chosen.bc1),
                                      on(chosen.bn1), on(chosen.bt1), on(chosen.mt1),
                                      on(chosen.pk1)};
    const auto rows = ledger::registerRows(month->lines, chosen.ngay1, chosen.ngay2, kinds);
    if (Status s = refillBookTable(context, data::voucherRegisterLayout(), rows); !s) return s;
    if (rows.empty()) {
        context.prompter.ThongBao(noDataMessage());
    } else if (Status shown = showBook(context, reports, data::voucherRegisterLayout(),
                                       "bangke_ct", bookParameters(context));
               !shown) {
        return shown;
    }
    return exportRegister(context);
}

}  // namespace quvel::books
