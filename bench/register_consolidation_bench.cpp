// The register and disposals of twelve months consolidated into the range reports' work tables
// (target: under 3 s): every month's register of 10,000 asset files, moving on by 100 files a
// month (the oldest leave, new ones come in), every tenth file with a disposal, every fifth with
// a cost change. Making the month tables is not timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "fixedassets/register_consolidation.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;

// The size of one month's register; the twelve registers together hold 120,000 rows.
constexpr int kFiles = 10'000;
constexpr int kMonths = 12;
constexpr int kTurnover = 100;

// Pads with zeros on the left, so digits(7, 3) gives "007". The std::min keeps the unsigned
// subtraction from wrapping when the text is longer than width; such a text comes back whole, not
// cut.
std::string digits(int value, size_t width) {
    std::string text = std::to_string(value);
    return std::string(width - std::min(width, text.size()), '0') + text;
}

void make(const std::filesystem::path& file, const table::RecordLayout& layout,
          const std::vector<table::RowValues>& rows) {
    auto created = table::Table::create(file, layout);
    if (!created) std::abort();
    if (Status added = (*created)->appendRows(rows); !added) {
        std::fprintf(stderr, "%s\n", added.message().c_str());
        std::abort();
    }
    if (!(*created)->close()) std::abort();
}

// Month m takes the numbers from (m - 1) * 100 on: month 1 has 0 to 9999, month 12 has 1100 to
// 11099.
void makeMonths(const std::filesystem::path& folder) {
    for (int m = 1; m <= kMonths; ++m) {
        std::vector<table::RowValues> files, disposals;
        const int first = (m - 1) * kTurnover;
        for (int i = first; i < first + kFiles; ++i) {
            ledger::RowWrite row;
            // Dropping the first of five digits turns 10000 into "0000". A month covers 10,000
            // consecutive values of i, so each four-digit number still occurs once in it.
            const std::string number = digits(i, 5).substr(1);
            row.text("mahoso", digits(i, 5).substr(1)).text("matscd", "TS" + digits(i % 100, 3));
            row.text("tentscd", "Tai san so " + number).text("dvt", "cai").text("mappkh", "01");
            row.text("mabophan", digits(1 + i % 20, 2));
            // The day stays within 1 to 28, which is valid in February too.
            row.date("ngaygs", Date(2023, 1 + i % 12, 1 + i % 28));
            row.number("soluong", 1 + i % 5).number("thanhtien", 12'000'000 + 1000 * (i % 97));
            // A file keeps its i from month to month, so these values move on with m: for i = 205,
            // tgdakh is 6 in month 1 and 7 in month 2, and hmlkktcq grows by 100,000. The highest
            // tgdakh is 39 + 12 = 51, below the 60 of sothangkh.
            row.number("sothangkh", 60).number("tgdakh", i % 40 + m).number("dctgkh", 0);
            row.number("hmlkktcq", 100'000 * (i % 40 + m)).number("khkn", 200'000);
            if (i % 5 == 0) row.number("dc_ng", 500'000);
            files.push_back(row.values());
            // The remainder of m is needed for months 10 to 12: month 12 picks the files ending in
            // 2, as month 2 does. Each month gets 1,000 disposals.
            if (i % 10 == m % 10) {
                ledger::RowWrite gone;
                gone.text("mahoso", digits(i, 5).substr(1)).number("soluong", 1);
                gone.number("thanhtien", 2'000'000).number("hmlkktcq", 300'000);
                // The amounts agree with each other: 2,000,000 - 300,000 = 1,700,000.
                gone.number("gtcl", 1'700'000).number("khkn", 40'000);
                disposals.push_back(gone.values());
            }
        }
        const data::Period month{m, 2024};
        make(data::periodFile(folder, "KHTS", month), data::assetRegisterLayout(), files);
        make(data::periodFile(folder, "GIAM", month), data::assetDisposalLayout(), disposals);
    }
}

void BM_ConsolidateTwelveMonths(benchmark::State& state) {
    const testing::TempDir dir;
    makeMonths(dir.path());
    // Every iteration consolidates the same month tables in the same folder, and a failure aborts
    // so that no time is reported for a broken run.
    for (auto _ : state)
        if (Status built = fixedassets::consolidateRegister(dir.path(), {1, 2024}, {kMonths, 2024});
            !built) {
            std::fprintf(stderr, "%s\n", built.message().c_str());
            std::abort();
        }
    state.counters["files"] = kFiles;
    state.counters["months"] = kMonths;
}
BENCHMARK(BM_ConsolidateTwelveMonths)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
