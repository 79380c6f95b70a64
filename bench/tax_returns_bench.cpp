// The statement run's two tax returns over one month of 100,000 posting lines on the chart's
// first leaves (the input VAT and the taxes among them): bctc for the income tax settlement
// (kind TKQT: the gathering, the range posting check, the pair rows of the code KQKD and the
// return's lines) and for the state-budget obligations (kind NSNN: the same gathering and check,
// the trial balance, the pair rows of the code NSNN and the tax lines), each from the dialog's
// OK to the filled template and its export copy; the reports are left unshown.
#include <benchmark/benchmark.h>

#include <string>

#include "common/large_month.h"
#include "platform/base/clock.h"
#include "shell/command_registry.h"
#include "shell/shell_context.h"
#include "statements/khoang_thang_bctc.h"
#include "statements/statement_programs.h"
#include "statements/statement_run.h"
#include "support/scripted_dialog_service.h"

namespace {

using namespace quvel;

// OK on the large month and one kind.
class OneMonth : public quvel::testing::ScriptedDialogService {
  public:
    OneMonth(const shell::Session& session, std::string kind) : ScriptedDialogService(session) {
        always<statements::KhoangThangBctc>([kind](statements::KhoangThangBctc& v) {
            const std::string month = data::monthText(bench::kLargeMonth);
            const std::string year = data::yearText(bench::kLargeMonth);
            v = {month, year, month, year, kind, true};
        });
    }
};

void runKind(benchmark::State& state, const char* kind) {
    static bench::LargeMonth month;
    bench::SilentPrompter prompter;
    bench::StillFrame frame;
    shell::CommandRegistry registry;
    const FixedClock clock(Date(2024, 4, 2));
    shell::ShellContext context{month.session, prompter, frame, registry, clock};
    bench::UnshownReports reports;
    OneMonth dialogs(month.session, kind);
    for (auto _ : state) {
        const Status run =
            statements::bctc(context, reports, dialogs, statements::statementBranches());
        if (!run) state.SkipWithError(run.message().c_str());
    }
}

void BM_TaxSettlementOfALargeMonth(benchmark::State& state) { runKind(state, "TKQT"); }
void BM_BudgetObligationsOfALargeMonth(benchmark::State& state) { runKind(state, "NSNN"); }

BENCHMARK(BM_TaxSettlementOfALargeMonth)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BudgetObligationsOfALargeMonth)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
