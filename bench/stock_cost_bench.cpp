// The moving-average cost of stock issues over a month of 100,000 note lines on 2,000 items (a
// third receipts): the cost of one issue line as its form works it out on leaving the quantity
// (target: under 5 ms), and 100,000 issue lines saved through the issue program's save, each
// costed as it is saved (target: 10,000 lines a second or more). Making the month is not timed.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "common/large_month.h"
#include "common/stock_month.h"
#include "platform/table/table.h"
#include "stock/note_lines.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;
using quvel::bench::SilentPrompter;

using quvel::bench::stockItemCode;
using quvel::bench::stockNoteNumber;

constexpr int kItems = bench::kStockItems;
constexpr int kLines = bench::kStockLines;
const data::Period kMonth = bench::kStockMonth;

void must(const Status& status) {
    if (!status) std::abort();
}

std::filesystem::path makeMonth(const testing::TempDir& temp, bool withLines) {
    return bench::makeStockMonth(temp, withLines);
}

void BM_OneIssueLinesCost(benchmark::State& state) {
    const testing::TempDir temp;
    const auto dataFolder = makeMonth(temp, true);
    auto opened = stock::NoteLines::open(dataFolder, kMonth, stock::NoteSide::Issue);
    if (!opened) std::abort();
    stock::NoteLines& notes = **opened;
    std::optional<stock::LineEdit> edit = notes.beginEdit(shell::EditMode::Add);
    edit->line.setText("sophieu", "5000");
    edit->line.setDate("ngay", Date(2024, 3, 28));
    edit->line.setNumber("soluong", 3);
    int item = 0;
    for (auto _ : state) {
        edit->line.setText("masp", stockItemCode(item++ % kItems));
        benchmark::DoNotOptimize(notes.workOutCost(*edit));
    }
    // Seconds of CPU per line, shown with its SI prefix (57.1u: 0.0571 ms).
    state.counters["s_per_line"] = benchmark::Counter(
        double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_OneIssueLinesCost)->Unit(benchmark::kMillisecond);

void BM_SaveCostedIssueLines(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const testing::TempDir temp;
        const auto dataFolder = makeMonth(temp, false);
        auto opened = stock::NoteLines::open(dataFolder, kMonth, stock::NoteSide::Issue);
        if (!opened) std::abort();
        stock::NoteLines& notes = **opened;
        SilentPrompter prompter;
        std::mt19937 random(11);
        state.ResumeTiming();
        for (int i = 0; i < kLines; ++i) {
            std::optional<stock::LineEdit> edit = notes.beginEdit(shell::EditMode::Add);
            edit->line.setText("sophieu", stockNoteNumber(i / 5));
            edit->line.setNumber("stt", 1 + i % 5);
            edit->line.setDate("ngay", Date(2024, 3, 1 + i * 28 / kLines));
            edit->line.setText("masp", stockItemCode(int(random() % kItems)));
            edit->line.setNumber("soluong", 1 + long(random() % 3));
            if (notes.save(*edit, prompter) != shell::EditResult::Saved) std::abort();
        }
        state.PauseTiming();
        must(notes.close());
        state.ResumeTiming();
    }
    state.counters["lines_per_s"] = benchmark::Counter(double(kLines) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SaveCostedIssueLines)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
