// The bulk print of stock receipt notes over a month of 100,000 note lines (a third receipts,
// five lines to a note): the 1,000 notes 0001 to 1000 read from the month's table, their rows
// made (lines, filler rows up to the installed form's 15 rows, the total in words) and written
// into the work table DLPNK (target: under 3 s). The layout is not composed; making the month
// is not timed.
#include <benchmark/benchmark.h>

#include "common/stock_month.h"
#include "stock/note_bulk_print.h"

namespace {

using namespace quvel;

void BM_BulkPrintOfAThousandNotes(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const testing::TempDir temp;
        const auto dataFolder = bench::makeStockMonth(temp, true);
        bench::StockProgramHost program(dataFolder, kAnswerYes);
        program.dialogs.then(testing::accept({{"sophieu1", "0001"}, {"sophieu2", "1000"}}));
        state.ResumeTiming();
        if (!stock::printNoteRange(program.host, stock::NoteSide::Receipt)) std::abort();
    }
    state.counters["notes"] = 1000;
}
BENCHMARK(BM_BulkPrintOfAThousandNotes)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
