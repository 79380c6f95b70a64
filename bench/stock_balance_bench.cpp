// The receipts-issues-balances report over stock months of 100,000 note lines on 2,000 items:
// bcnxt over the working month, the journal rebuilt and the work table filled (target: under
// 1 s), and bcnxt_th over three such months, the range's items and moves built and the work
// table filled (target: under 3 s). The report is not shown; making the months is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/stock_month.h"
#include "platform/table/table.h"
#include "stock/stock_balance_programs.h"
#include "stock/stock_book_dialogs.h"

namespace {

using namespace quvel;
namespace fs = std::filesystem;

// Months 01 and 02 of 2024 as copies of the stock month.
void copyEarlierMonths(const fs::path& dataFolder) {
    for (const char* family : {"NLDM", "NLNK", "NLXK"})
        for (const data::Period month : {data::Period{1, 2024}, data::Period{2, 2024}})
            fs::copy_file(data::periodFile(dataFolder, family, bench::kStockMonth),
                          data::periodFile(dataFolder, family, month),
                          fs::copy_options::overwrite_existing);
}

template <class Program>
void runReport(benchmark::State& state, bool threeMonths, Program program) {
    const testing::TempDir temp;
    const auto dataFolder = bench::makeStockMonth(temp, true);
    if (threeMonths) copyEarlierMonths(dataFolder);
    bench::StockProgramHost run(dataFolder, kAnswerYes);
    if (threeMonths)
        run.dialogs.always<stock::KhoangTg>([](stock::KhoangTg& months) {
            months.th1 = "01";
            months.nm1 = "2024";
        });
    for (auto _ : state)
        if (!program(run.host)) std::abort();
    // The run went through to its work table: a row for every item.
    auto work = table::Table::open(table::resolveTableFile(dataFolder, "DLBCNXT.DBF"));
    if (!work || (*work)->count() != size_t(bench::kStockItems)) std::abort();
    state.counters["lines"] = bench::kStockLines * (threeMonths ? 3 : 1);
}

void BM_Bcnxt(benchmark::State& state) { runReport(state, false, stock::bcnxt); }
BENCHMARK(BM_Bcnxt)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BcnxtThreeMonths(benchmark::State& state) { runReport(state, true, stock::bcnxt_th); }
BENCHMARK(BM_BcnxtThreeMonths)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
