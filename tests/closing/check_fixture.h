// A working month for the data check's tests: the installed data of March 2024 made by the
// data-set tool (tests/support VoucherMonth), with no workstation catalog (a single machine)
// until a test adds one, a session over it, a scripted prompter, a recording frame and a
// recording report service. A test writes the rows its case needs, runs one pass over the month
// opened as the check opens it (or the whole program), and reads what the reports were shown.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "closing/check_month.h"
#include "platform/base/clock.h"
#include "platform/report/recording_report_service.h"
#include "shell/command_registry.h"
#include "shell/shell_context.h"
#include "support/recording_frame.h"
#include "support/scripted_prompter.h"
#include "support/voucher_month.h"

namespace quvel::testing {

// A chart row: number, kind ("Con" or "Me" for the parent's VNI "Meï"; anything else as
// stored), opening debit and credit.
struct ChartRow {
    std::string sotk, maxl = "Con";
    std::string sdno = "0", sdco = "0";
    std::string tentk = "Tai khoan";
};

class CheckFixture {
  public:
    CheckFixture();

    const std::filesystem::path& dataFolder() const { return month.dataFolder(); }

    // Replaces the month's chart with these rows, in this stored order.
    void setChart(const std::vector<ChartRow>& rows);
    // Replaces the standard-entry catalog with these debit/credit pairs.
    void setStandardEntries(const std::vector<std::pair<std::string, std::string>>& pairs);
    // One settings field of BienChung.
    void setSetting(std::string_view field, std::string_view value);

    // A posting line of `kind` numbered `number` on tkno/tkco for `amount` on both sides.
    void line(data::VoucherKind kind, std::string number, std::string tkno, std::string tkco,
              std::string amount, Fields more = {});

    // The month opened as the check opens it; a failure is a test failure (and null).
    std::unique_ptr<closing::CheckMonth> open();
    // One pass over the month opened afresh, its repairs committed, then the month closed.
    Status runPass(closing::CheckPass pass);
    // The whole program, as the command runs it.
    Status runCheck();

    // The reports shown under `name`, in the order shown.
    std::vector<const report::ShownReport*> shown(std::string_view name) const;
    // The names of every report shown, in order.
    std::vector<std::string> shownNames() const;

    VoucherMonth month;
    shell::Session session;
    ScriptedPrompter prompter;
    RecordingFrame frame;
    shell::CommandRegistry registry;
    FixedClock clock{Date(2024, 3, 31)};
    shell::ShellContext context{session, prompter, frame, registry, clock};
    report::RecordingReportService reports;
};

// A shown report's values of one field over its rows, blanks around them off (the field named
// without regard to case).
std::vector<std::string> shownColumn(const report::ShownReport& report, std::string_view field);
// One value as stored.
std::string shownValue(const report::ShownReport& report, size_t row, std::string_view field);
// The values of the fields named in one shown row, blanks around them off, joined by "|".
std::string shownRow(const report::ShownReport& report, size_t row,
                     const std::vector<std::string>& fields);

}  // namespace quvel::testing
