// What the benchmarks of the month's programs share: a data set of one month whose posting-line
// table holds kLargeMonthLines lines over the chart's first leaves and the cash account, and the
// silent prompter, still frame and unshown report service a program runs against, so each
// benchmark times the program's own work up to its filled work table.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/report/report_service.h"
#include "shell/session.h"
#include "shell/shell_context.h"
#include "support/temp_dir.h"

namespace quvel::bench {

inline constexpr int kLargeMonthLines = 100'000;
inline constexpr data::Period kLargeMonth{3, 2024};

class SilentPrompter : public Prompter {
  protected:
    int showMessageBox(std::string_view, std::string_view, int) override { return kAnswerYes; }
    void showNote(std::string_view, int, int, int, int) override {}
    std::unique_ptr<ProgressView> openProgress() override { return nullptr; }
};

class StillFrame : public shell::MainFrame {
  public:
    void RefreshMenu(bool) override {}
    void refreshCaption() override {}
    std::unique_ptr<shell::KeySuspension> suspendKeys() override { return nullptr; }
};

// Shows nothing: the book's time ends with its work table filled.
class UnshownReports : public report::ReportService {
  public:
    Status show(const std::filesystem::path&, std::string_view, report::RowSource&,
                const report::ShowOptions&) override {
        return Status::ok();
    }
};

// The number as the four digits of a voucher number.
std::string number4(int value);

// The session of the large month's data set made under `root`, as the benchmarks run in it.
void openLargeMonth(shell::Session& session, const std::filesystem::path& root);

// A data set of one month whose CTCT holds kLargeMonthLines lines.
class LargeMonth {
  public:
    LargeMonth();

    shell::Session session;

  private:
    void writeLines();

    testing::TempDir m_temp;
};

// The one large month of the benchmark program, made on first use.
LargeMonth& largeMonth();

}  // namespace quvel::bench
