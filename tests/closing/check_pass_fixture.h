// A small working month for the data check's passes, built in code: the settings (cash 1111,
// receivable 131, payable 331 unless a test says otherwise), the month's empty tables and an
// empty standard-entry catalog, with rows added as field/value pairs. run() opens the month as
// the check does, runs one pass with a scripted prompter and a recording report service, and
// commits its repairs and closes the month again, so a test reads what the pass showed, asked
// and wrote.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "closing/check_month.h"
#include "platform/report/composed_report.h"
#include "platform/report/recording_report_service.h"
#include "shell/roll/roll_fixture.h"
#include "shell/session.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::testing {

class CheckPassMonth {
  public:
    static constexpr data::Period kMonth{3, 2024};

    CheckPassMonth();

    std::filesystem::path data() const { return m_dir / "DDATA1"; }
    std::filesystem::path file(std::string_view family) const;

    // The settings row again with these role accounts.
    void setRoleAccounts(std::string cash, std::string receivable, std::string payable);
    void add(std::string_view family, const std::vector<Fields>& rows);
    // The standard-entry catalog: debit and credit pairs.
    void setCatalog(const std::vector<std::pair<std::string, std::string>>& pairs);

    // Opens the month, runs the pass, commits its repairs, closes the month; the pass's status
    // (or the open's, or the commit's).
    Status run(closing::CheckPass pass);

    // What the previews showed: the names in order, and a field of a row (blanks around it off).
    std::vector<std::string> shownNames() const;
    static std::string field(const report::ShownReport& shown, size_t row, std::string_view name);
    std::vector<std::string> shownColumn(size_t report, std::string_view name) const;
    // The shown report composed again over the rows it was shown (the layout of the report
    // folder), for a whole-page check.
    report::ComposedReport composeShown(size_t report) const;

    // A table's column over its visible rows in physical order, blanks around each off.
    std::vector<std::string> column(std::string_view family, std::string_view name) const;
    std::vector<std::string> workColumn(std::string_view stem, std::string_view name) const;

    TempDir m_dir;
    shell::Session session;
    ScriptedPrompter prompter;
    report::RecordingReportService reports;
};

// The whole text of `expected` (a file kept beside the test) against `actual`.
void expectKeptText(const std::filesystem::path& expected, const std::string& actual);

// Stored VNI bytes of a text written as its Windows-1252 form.
std::string vni(std::string_view shown);

}  // namespace quvel::testing
