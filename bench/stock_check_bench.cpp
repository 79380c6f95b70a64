// The issue-cost check over a month of 100,000 note lines on 2,000 items (a third receipts, every
// issue line's cost at 0, so that every line is a finding): the check answered "Khong" (target:
// under 1 s) and answered "Dong y", every issue line's cost and value rewritten (target: under
// 2 s). The findings go into their work table; the report is not shown. Making the month is not
// timed.
#include <benchmark/benchmark.h>

#include "common/stock_month.h"
#include "stock/issue_cost_check_program.h"

namespace {

using namespace quvel;

void runCheck(benchmark::State& state, int answer) {
    for (auto _ : state) {
        state.PauseTiming();
        const testing::TempDir temp;
        const auto dataFolder = bench::makeStockMonth(temp, true);
        bench::StockProgramHost program(dataFolder, answer);
        state.ResumeTiming();
        if (!stock::kiemtraGv(program.host)) std::abort();
    }
    state.counters["lines"] = bench::kStockLines;
}

void BM_IssueCostCheck(benchmark::State& state) { runCheck(state, kAnswerNo); }
BENCHMARK(BM_IssueCostCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_IssueCostCheckWithRewrite(benchmark::State& state) { runCheck(state, kAnswerYes); }
BENCHMARK(BM_IssueCostCheckWithRewrite)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
