// The pay-line import over a workbook of 5,000 pay lines (28 columns, BIFF5 in a compound file),
// as the whole program runs it, answered "Dong y": the month's 6,000 old lines counted, the
// workbook read and checked cell by cell, bangluong and LG rewritten in one staged commit.
// Target: under 1 s. The workbook read into rows alone is timed apart. Making the month and the
// workbook is not timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>

#include "common/pay_month.h"
#include "common/stock_month.h"

#include "data/payroll_tables.h"
#include "payroll/pay_line_import.h"
#include "platform/sheet/biff_writer.h"
#include "platform/sheet/compound_file_writer.h"

namespace {

using namespace quvel;
using text::Decimal;

constexpr int kRows = 5'000;
constexpr int kOldLines = 6'000;

void writeWorkbook(const std::filesystem::path& file) {
    sheet::BiffRows rows(1);
    for (const auto& field : data::payLineLayout().fields)
        rows[0].push_back(sheet::BiffCell::ofText(field.name));
    for (int r = 0; r < kRows; ++r) {
        std::vector<sheet::BiffCell> cells;
        for (const auto& field : data::payLineLayout().fields) {
            if (field.name == "manv")
                cells.push_back(sheet::BiffCell::ofText(bench::employeeCode(r % 4'000)));
            else if (field.type == table::FieldType::Character)
                cells.push_back(sheet::BiffCell::ofText("A"));
            else if (field.decimals > 0)
                cells.push_back(sheet::BiffCell::ofNumber(25.5));
            else if (field.name == "songuoipt")  // two digits
                cells.push_back(sheet::BiffCell::ofNumber(2));
            else
                cells.push_back(sheet::BiffCell::ofNumber(double(1'000'000 + r)));
        }
        rows.push_back(std::move(cells));
    }
    const std::string bytes =
        sheet::writeCompoundFile({{"Book", sheet::biff5Workbook(rows)}}).bytes;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) std::abort();
}

void fillMonth(const std::filesystem::path& dataFolder) {
    std::vector<table::RowValues> lines;
    for (int n = 0; n < kOldLines; ++n)
        lines.push_back(
            bench::plainPayLine(bench::employeeCode(n % 5'000), Decimal(4'750'000)).values());
    bench::writePayMonth(dataFolder, {}, lines);
    writeWorkbook(dataFolder / "bangluong.xls");
}

void BM_PayLineImport(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        const testing::TempDir temp;
        const auto dataFolder = bench::makeStockMonth(temp, false);
        fillMonth(dataFolder);
        bench::StockProgramHost program(dataFolder, kAnswerYes);
        state.ResumeTiming();
        if (Status imported = payroll::capnhat_xls(program.host); !imported) {
            std::fprintf(stderr, "%s\n", imported.message().c_str());
            std::abort();
        }
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_PayLineImport)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PayLineWorkbookRead(benchmark::State& state) {
    const testing::TempDir temp;
    const auto dataFolder = bench::makeStockMonth(temp, false);
    fillMonth(dataFolder);
    size_t rows = 0;
    for (auto _ : state) {
        auto read = payroll::readPayLineWorkbook(dataFolder / "bangluong.xls");
        if (!read) {
            std::fprintf(stderr, "%s\n", read.message().c_str());
            std::abort();
        }
        rows += read->size();
    }
    benchmark::DoNotOptimize(rows);
}
BENCHMARK(BM_PayLineWorkbookRead)->Unit(benchmark::kMillisecond);

}  // namespace
