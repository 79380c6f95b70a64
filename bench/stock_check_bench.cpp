// The issue-cost check over a month of 100,000 note lines on 2,000 items (a third receipts, every
// issue line's cost at 0, so that every line is a finding): the check answered "Khong" (target:
// under 1 s) and answered "Dong y", every issue line's cost and value rewritten (target: under
// 2 s). The findings go into their work table; the report is not shown. Making the month is not
// timed.
#include <benchmark/benchmark.h>

#include "common/large_month.h"
#include "common/stock_month.h"
#include "platform/base/clock.h"
#include "shell/command_registry.h"
#include "shell/program_host.h"
#include "stock/issue_cost_check_program.h"
#include "support/scripted_dialog_service.h"

namespace {

using namespace quvel;

// Answers every question with one button.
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

void runCheck(benchmark::State& state, int answer) {
    for (auto _ : state) {
        state.PauseTiming();
        const testing::TempDir temp;
        const auto dataFolder = bench::makeStockMonth(temp, true);
        shell::Session session;
        bench::openLargeMonth(session, dataFolder.parent_path());
        AnsweringPrompter prompter(answer);
        bench::StillFrame frame;
        shell::CommandRegistry registry;
        const SystemClock clock;
        shell::ShellContext context{session, prompter, frame, registry, clock};
        bench::UnshownReports reports;
        testing::ScriptedDialogService dialogs(session);
        shell::ProgramHost host(context, reports, dialogs);
        state.ResumeTiming();
        if (!stock::kiemtraGv(host)) std::abort();
    }
    state.counters["lines"] = bench::kStockLines;
}

void BM_IssueCostCheck(benchmark::State& state) { runCheck(state, kAnswerNo); }
BENCHMARK(BM_IssueCostCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IssueCostCheckWithRewrite(benchmark::State& state) { runCheck(state, kAnswerYes); }
BENCHMARK(BM_IssueCostCheckWithRewrite)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
