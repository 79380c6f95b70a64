// A working month for the book programs' tests: the installed data of March 2024 made by the
// data-set tool (tests/support VoucherMonth), a session over it whose report folder is the
// source tree's DREPORT, a scripted prompter, a recording main frame, and the dialog service
// answering from a script. Lines, openings and customers are added in code, one call each.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/voucher_kind.h"
#include "ledger/chitiet_cn.h"
#include "ledger/chitiet_soquy.h"
#include "ledger/khoang_tk.h"
#include "platform/base/clock.h"
#include "platform/report/recording_report_service.h"
#include "shell/command_registry.h"
#include "shell/shell_context.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"
#include "support/recording_frame.h"
#include "support/scripted_dialog.h"
#include "support/scripted_dialog_service.h"
#include "support/test_program_host.h"

namespace quvel::testing {

// The date-range dialog answers OK over the whole of March 2024, the fixture's month, whenever
// it is asked; the other dialogs give their values back.
void answerWholeMarch(ScriptedDialogService& dialogs);

class BookDataSet {
  public:
    BookDataSet();

    const std::filesystem::path& dataFolder() const { return month.dataFolder(); }
    std::filesystem::path exportFolder() const;
    std::filesystem::path workFile(std::string_view stem) const;

    // The account's openings in the month's chart.
    void setOpening(std::string_view sotk, const char* sdno, const char* sdco,
                    const char* sdnont = "0", const char* sdcont = "0");
    // A posting line of `kind` numbered `number`, stamped with the kind's line code and sort
    // code and the date (day of March 2024), on tkno/tkco for `amount`, with more fields.
    void line(data::VoucherKind kind, std::string number, int day, std::string tkno,
              std::string tkco, std::string amount, Fields more = {});
    // A customer of the month's KHDM with more fields (openings, currency).
    void customer(std::string makh, std::string tenkhUtf8, Fields more = {});
    void setSetting(std::string_view field, std::string_view bytes);
    std::string setting(std::string_view field) const;  // trailing blanks off

    // The rows of a work table (or any table file) as stored bytes without trailing blanks.
    std::vector<std::vector<std::string>> rows(const std::filesystem::path& file,
                                               const std::vector<std::string>& fields) const;

    VoucherMonth month;
    shell::Session session;
    ScriptedPrompter prompter;
    RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 3, 20)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    // The dialogs, answered from a script.
    ScriptedDialogService service{session};
    report::RecordingReportService reports;
};

std::string vni(std::string_view utf8);  // the VNI bytes of a UTF-8 text

}  // namespace quvel::testing
