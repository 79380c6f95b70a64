// The stock month the stock benchmarks share: an installed data set of March 2024 whose catalog
// holds kStockItems items of the one goods group "01", each with an opening, and, when asked, kStockLines note lines over
// them, a third receipts, the issues' costs and values as their notes gave them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/large_month.h"
#include "data/period.h"
#include "platform/base/clock.h"
#include "shell/command_registry.h"
#include "shell/program_host.h"
#include "support/scripted_dialog_service.h"
#include "support/temp_dir.h"

namespace quvel::bench {

inline constexpr int kStockItems = 2'000;
inline constexpr int kStockLines = 100'000;
inline constexpr data::Period kStockMonth{3, 2024};

// "VT10000" for the item 0.
std::string stockItemCode(int item);
// The note number of a running count, four digits.
std::string stockNoteNumber(int note);

// Makes the data set under `temp` / "root" and gives its data folder.
std::filesystem::path makeStockMonth(const testing::TempDir& temp, bool withLines);

// Answers every message box with one button and shows nothing else.
class AnsweringPrompter : public Prompter {
  public:
    explicit AnsweringPrompter(int answer) : m_answer(answer) {}

  protected:
    int showMessageBox(std::string_view, std::string_view, int) override { return m_answer; }
    void showNote(std::string_view, int, int, int, int) override {}
    std::unique_ptr<ProgressView> openProgress() override { return nullptr; }

  private:
    int m_answer;
};

// What a stock program runs against in a benchmark: the session of the data folder's month,
// the prompter answering `answer`, the scripted dialogs (given back as opened unless scripted)
// and the report service that shows nothing.
struct StockProgramHost {
    StockProgramHost(const std::filesystem::path& dataFolder, int answer);

    shell::Session session;
    AnsweringPrompter prompter;
    StillFrame frame;
    shell::CommandRegistry registry;
    SystemClock clock;
    shell::ShellContext context{session, prompter, frame, registry, clock};
    UnshownReports reports;
    testing::ScriptedDialogService dialogs{session};
    shell::ProgramHost host{context, reports, dialogs};
};

}  // namespace quvel::bench
