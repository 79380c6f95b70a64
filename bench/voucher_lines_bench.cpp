// Saving posting lines through the line save of the cash receipt: 100,000 lines on 1,000
// vouchers, each line refused or passed by every test of the save (chart, settings and customer
// look-ups included) and written with its stamp; moving from voucher to voucher is not timed.
// Target: 20,000 lines per second or more (a Release build: about 29,000).
#include <benchmark/benchmark.h>

#include <string>

#include "common/large_month.h"
#include "data/voucher_kind.h"
#include "platform/base/prompter.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "support/temp_dir.h"
#include "vouchers/header_procedures.h"
#include "vouchers/line_procedures.h"
#include "vouchers/voucher_list.h"

namespace {

using quvel::bench::SilentPrompter;

// The fixture's writes cannot fail on a fresh data set; one that does ends the benchmark.
void must(const quvel::Status& status) {
    if (!status) std::abort();
}

using namespace quvel;

constexpr int kVouchers = 1'000;
constexpr int kLinesPerVoucher = 100;

std::string number4(int value) {
    std::string digits = std::to_string(value);
    return std::string(4 - digits.size(), '0') + digits;
}

void BM_SaveLines(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        testing::TempDir temp;
        dataset::CreateOptions options;
        options.root = temp / "root";
        options.company = "Benchmark";
        options.month = {3, 2024};
        options.password = "quvel1";
        options.resources = dataset::builtInResources();
        if (Status made = dataset::createDataSet(options); !made) std::abort();
        const auto dataFolder = options.root / std::string(dataset::kDataFolder);
        {
            auto headers = table::Table::open(data::periodFile(dataFolder, "CT", options.month),
                                              nullptr, table::OpenMode::ReadWrite);
            if (!headers) std::abort();
            for (int i = 1; i <= kVouchers; ++i) {
                must((*headers)->append());
                must((*headers)->replace("sophieut", number4(i)));
                must((*headers)->replace("ngay", Date(2024, 3, 10)));
            }
        }
        auto opened = vouchers::VoucherList::open(dataFolder, options.month, data::VoucherKind::PT);
        if (!opened) std::abort();
        vouchers::VoucherList& list = **opened;
        SilentPrompter prompter;
        state.ResumeTiming();

        long saved = 0;
        for (list.ct().goTop(); !list.ct().eof(); list.ct().skip(1)) {
            // Moving to the voucher (the list screen's work, not the save's) is not timed.
            state.PauseTiming();
            list.followCurrent();
            state.ResumeTiming();
            for (int line = 0; line < kLinesPerVoucher; ++line) {
                auto draft = vouchers::prepareLine(list, vouchers::EditMode::Add);
                draft->tkco = line % 2 ? "5111" : "131";
                draft->stno = draft->stco = 1000 + line;
                draft->diengiai = "Thu tien";
                saved += vouchers::saveLine(list, *draft, prompter) == vouchers::EditResult::Saved;
            }
        }
        state.PauseTiming();
        if (saved != long(kVouchers) * kLinesPerVoucher) state.SkipWithError("a line was refused");
        state.counters["lines/s"] = benchmark::Counter(double(saved), benchmark::Counter::kIsRate);
        must(list.close());
        opened->reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveLines)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
