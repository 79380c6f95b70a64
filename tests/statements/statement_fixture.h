// What the tests of the statement run share: an answer for the run's dialog, the run itself with
// the branches the program registers, a report service that notes when each report was shown,
// and readers for the figures the balance sheet leaves in CDKT and the customers' closings in
// KHTH.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "statements/khoang_thang_bctc.h"
#include "statements/trial_balance_fixture.h"
#include "shell/dialogs/dialog_service.h"
#include "support/scripted_dialog.h"

namespace quvel::testing {

// OK on khoang_thang_bctc with this range and kind.
DialogAnswer<statements::KhoangThangBctc> statementChoice(const char* th1, const char* nm1,
                                                          const char* th2, const char* nm2,
                                                          const char* kind);

// A report service that notes how many messages had been shown when each report was.
class CountingReports : public report::ReportService {
  public:
    explicit CountingReports(const ScriptedPrompter& prompter) : m_prompter(prompter) {}
    Status show(const std::filesystem::path&, std::string_view name, report::RowSource&,
                const report::ShowOptions&) override {
        shown.emplace_back(std::string(name), m_prompter.boxes().size());
        return Status::ok();
    }
    std::vector<std::pair<std::string, size_t>> shown;

  private:
    const ScriptedPrompter& m_prompter;
};

// bctc over the set's context with the scripted dialogs and the registered branches.
Status runBctc(ProgramSet& set, shell::DialogService& dialogs);

// Opening and closing of each CDKT line by its code (trimmed).
using LineFigures = std::map<std::string, std::pair<long long, long long>>;
LineFigures balanceSheetFigures(const std::filesystem::path& cdktFile);

// The CDKT and KHTH files of a data folder.
std::filesystem::path cdktFile(const std::filesystem::path& dataFolder);
std::filesystem::path khthFile(const std::filesystem::path& dataFolder);

}  // namespace quvel::testing
