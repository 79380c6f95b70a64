// The moving-average cost of stock issues over a month of 100,000 note lines on 2,000 items (a
// third receipts): the cost of one issue line as its form works it out on leaving the quantity
// (target: under 5 ms), and 100,000 issue lines saved through the issue program's save, each
// costed as it is saved (target: 10,000 lines a second or more). Making the month is not timed.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "common/large_month.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "stock/note_lines.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;
using quvel::bench::SilentPrompter;

constexpr int kItems = 2'000;
constexpr int kLines = 100'000;
const data::Period kMonth{3, 2024};

void must(const Status& status) {
    if (!status) std::abort();
}

std::string itemCode(int item) { return "VT" + std::to_string(10000 + item); }

std::string noteNumber(int note) {
    const std::string digits = std::to_string(note % 10000);
    return std::string(4 - digits.size(), '0') + digits;
}

// An installed data set with the items and, when `withLines`, the month's receipts and issues
// already costed, a third of the lines receipts; gives its data folder.
std::filesystem::path makeMonth(const testing::TempDir& temp, bool withLines) {
    dataset::CreateOptions options;
    options.root = temp / "root";
    options.company = "Benchmark";
    options.month = kMonth;
    options.password = "quvel1";
    options.resources = dataset::builtInResources();
    must(dataset::createDataSet(options));
    const auto dataFolder = options.root / std::string(dataset::kDataFolder);
    auto catalog = table::Table::open(data::periodFile(dataFolder, "NLDM", kMonth), nullptr,
                                      table::OpenMode::ReadWrite);
    if (!catalog) std::abort();
    for (int item = 0; item < kItems; ++item) {
        must((*catalog)->append());
        must((*catalog)->replace("masp", itemCode(item)));
        must((*catalog)->replace("slt", text::Decimal(1000)));
        must((*catalog)->replace("thanhtien", text::Decimal(12'345'000)));
    }
    if (!withLines) return dataFolder;
    std::mt19937 random(7);
    for (const char* family : {"NLNK", "NLXK"}) {
        auto lines = table::Table::open(data::periodFile(dataFolder, family, kMonth), nullptr,
                                        table::OpenMode::ReadWrite);
        if (!lines) std::abort();
        const bool receipts = std::string(family) == "NLNK";
        const int count = receipts ? kLines / 3 : kLines - kLines / 3;
        for (int i = 0; i < count; ++i) {
            must((*lines)->append());
            must((*lines)->replace("sophieu", noteNumber(i / 5)));
            must((*lines)->replace("stt", text::Decimal(1 + i % 5)));
            must((*lines)->replace("ngay", Date(2024, 3, 1 + int(random() % 28))));
            must((*lines)->replace("masp", itemCode(int(random() % kItems))));
            must((*lines)->replace("soluong", text::Decimal(1 + long(random() % 9))));
            must((*lines)->replace("thanhtien", text::Decimal(1000 + long(random() % 90000))));
        }
    }
    return dataFolder;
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
        edit->line.setText("masp", itemCode(item++ % kItems));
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
            edit->line.setText("sophieu", noteNumber(i / 5));
            edit->line.setNumber("stt", 1 + i % 5);
            edit->line.setDate("ngay", Date(2024, 3, 1 + i * 28 / kLines));
            edit->line.setText("masp", itemCode(int(random() % kItems)));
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
