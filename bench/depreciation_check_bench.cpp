// The depreciation check over a register of 10,000 asset files (straight line, declining
// balance and by output in turn, every second file's stored amount off by one, so that half the
// files are listed): answered "Khong" (target: under 0.5 s) and answered "Dong y", the listed
// amounts stored. The list goes into its work table; the report is not shown. Making the
// register is not timed.
#include <benchmark/benchmark.h>

#include "common/stock_month.h"
#include "data/fixed_asset_tables.h"
#include "fixedassets/depreciation_check_program.h"
#include "fixedassets/monthly_depreciation.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"

namespace {

using namespace quvel;

constexpr int kFiles = 10'000;

void fillRegister(const std::filesystem::path& dataFolder) {
    auto opened = table::Table::open(data::periodFile(dataFolder, "KHTS", bench::kStockMonth),
                                     &data::assetRegisterLayout(), table::OpenMode::ReadWrite);
    if (!opened) std::abort();
    table::Table& khts = **opened;
    std::vector<table::RowValues> rows;
    rows.reserve(kFiles);
    for (int i = 0; i < kFiles; ++i) {
        fixedassets::DepreciationInputs in;
        const std::string digits = std::to_string(i);
        in.mahoso = std::string(4 - std::min<size_t>(4, digits.size()), '0') + digits;
        in.mappkh = i % 3 == 0 ? "01" : i % 3 == 1 ? "02" : "03";
        in.thanhtien = text::Decimal(12'000'000 + 1000 * (i % 97));
        in.sothangkh = text::Decimal(60);
        in.tgdakh = text::Decimal(i % 40);
        in.hmlkktcq = text::Decimal(100'000 * (i % 40));
        in.tylekh = text::Decimal(20);
        in.hesodc = text::Decimal(2);
        in.sanluongtk = text::Decimal(10'000);
        in.sanluonght = text::Decimal(50 + i % 30);
        const auto rules =
            fixedassets::monthlyDepreciation(in, fixedassets::DepreciationPass::CheckFirst);
        const text::Decimal right = rules.khkn.value_or(text::Decimal());
        ledger::RowWrite row;
        row.text("mahoso", in.mahoso).text("matscd", "TS" + digits).text("mappkh", in.mappkh);
        row.number("thanhtien", in.thanhtien).number("sothangkh", in.sothangkh);
        row.number("tgdakh", in.tgdakh).number("hmlkktcq", in.hmlkktcq);
        row.number("tylekh", in.tylekh).number("hesodc", in.hesodc);
        row.number("sanluongtk", in.sanluongtk).number("sanluonght", in.sanluonght);
        row.number("khkn", i % 2 == 0 ? right : right + text::Decimal(1));
        rows.push_back(row.values());
    }
    if (!khts.appendRows(rows)) std::abort();
    if (!khts.close()) std::abort();
}

void runCheck(benchmark::State& state, int answer) {
    for (auto _ : state) {
        state.PauseTiming();
        const testing::TempDir temp;
        const auto dataFolder = bench::makeStockMonth(temp, false);
        fillRegister(dataFolder);
        bench::StockProgramHost program(dataFolder, answer);
        state.ResumeTiming();
        if (!fixedassets::kiemtraTs(program.host)) std::abort();
    }
    state.counters["files"] = kFiles;
}

void BM_DepreciationCheck(benchmark::State& state) { runCheck(state, kAnswerNo); }
BENCHMARK(BM_DepreciationCheck)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DepreciationCheckWithStores(benchmark::State& state) { runCheck(state, kAnswerYes); }
BENCHMARK(BM_DepreciationCheckWithStores)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
