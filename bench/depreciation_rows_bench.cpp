// The month's depreciation rows over a register of 10,000 asset files (every fifth with a cost
// change, every tenth with a disposal, 100 asset codes in 10 groups, 20 departments): KH_HOSO
// from the register, its disposals and the catalogs, then KH_BOPHAN from KH_HOSO, table to table
// (target: under 1 s for both). Making the tables is not timed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/fixed_asset_tables.h"
#include "fixedassets/depreciation_by_key.h"
#include "fixedassets/depreciation_rows.h"
#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;

// Register numbers are written with four digits, so 10,000 files, 0000 to 9999, is the most that
// keeps every number at that width.
constexpr int kFiles = 10'000;
constexpr int kCodes = 100;
constexpr int kDepartments = 20;

// Pads with leading zeros: digits(7, 3) gives "007". The min() matters because the width is
// unsigned: a text longer than the width would otherwise wrap to a huge count. Such a text comes
// back whole, not cut, so digits(12345, 4) is "12345".
std::string digits(int value, size_t width) {
    std::string text = std::to_string(value);
    return std::string(width - std::min(width, text.size()), '0') + text;
}

// Creates the table under its layout's stem, fills it and hands it over still open. An empty row
// list leaves a new table with no rows, which is how the two result tables start. A failure ends
// the process, as a half-made register would give a meaningless time.
std::unique_ptr<table::Table> made(const testing::TempDir& dir, const table::RecordLayout& layout,
                                   const std::vector<table::RowValues>& rows) {
    auto created = table::Table::create(dir / (layout.stem + ".DBF"), layout);
    if (!created) std::abort();
    if (Status added = (*created)->appendRows(rows); !added) {
        std::fprintf(stderr, "%s\n", added.message().c_str());
        std::abort();
    }
    return std::move(*created);
}

// makeTables() fills this by position and all the members have the same type, so a changed order
// here must be matched in its return list; the compiler would not notice a swap.
struct Tables {
    std::unique_ptr<table::Table> khts, giam, tscd, nhom, bophan, khHoso, khBophan;
};

// Builds the rows in memory first, then writes each table in one append. The keys are derived so
// that every reference is found: file 0123 has code TS023 and department 04, and code TS023
// belongs to group 04.
Tables makeTables(const testing::TempDir& dir) {
    std::vector<table::RowValues> files, disposals, codes, groups, departments;
    for (int i = 0; i < kFiles; ++i) {  // files 0000 to 9999
        ledger::RowWrite row;
        const std::string number = digits(i, 4);
        row.text("mahoso", number).text("matscd", "TS" + digits(i % kCodes, 3));
        row.text("tentscd", "Tai san so " + number).text("dvt", "cai").text("mappkh", "01");
        row.text("mabophan", digits(1 + i % kDepartments, 2));
        // Days stop at 28, so every month, February included, gets a valid date.
        row.date("ngaygs", Date(2023, 1 + i % 12, 1 + i % 28));
        row.number("soluong", 1 + i % 5).number("thanhtien", 12'000'000 + 1000 * (i % 97));
        row.number("sothangkh", 60).number("tgdakh", i % 40).number("dctgkh", 0);
        // The accumulated amount follows tgdakh at 100,000 a unit, since both use i % 40: file
        // 0039 has 39 and 3,900,000.
        row.number("hmlkktcq", 100'000 * (i % 40)).number("khkn", 200'000);
        if (i % 5 == 0) row.number("dc_ng", 500'000);
        files.push_back(row.values());
        // Every multiple of ten is also a multiple of five, so each disposed file has a cost
        // change too: 2,000 changes, 1,000 of them with a disposal.
        if (i % 10 == 0) {
            ledger::RowWrite gone;
            gone.text("mahoso", number).number("soluong", 1).number("thanhtien", 2'000'000);
            // The disposal's figures agree with each other: 2,000,000 less 300,000 leaves
            // 1,700,000.
            gone.number("hmlkktcq", 300'000).number("gtcl", 1'700'000).number("khkn", 40'000);
            disposals.push_back(gone.values());
        }
    }
    for (int c = 0; c < kCodes; ++c) {
        ledger::RowWrite row;
        row.text("matscd", "TS" + digits(c, 3)).text("tentscd", "Ma tai san " + digits(c, 3));
        row.text("manhom", digits(1 + c % 10, 2));
        codes.push_back(row.values());
    }
    for (int g = 1; g <= 10; ++g) {
        ledger::RowWrite row;
        row.text("manhom", digits(g, 2)).text("tennhom", "Nhom " + digits(g, 2));
        groups.push_back(row.values());
    }
    for (int d = 1; d <= kDepartments; ++d) {
        ledger::RowWrite row;
        row.text("mabophan", digits(d, 2)).text("tenbophan", "Phong " + digits(d, 2));
        departments.push_back(row.values());
    }
    return {made(dir, data::assetRegisterLayout(), files),
            made(dir, data::assetDisposalLayout(), disposals),
            made(dir, data::assetCodeLayout(), codes),
            made(dir, data::assetGroupLayout(), groups),
            made(dir, data::departmentLayout(), departments),
            made(dir, data::depreciationRowsLayout(), {}),
            made(dir, data::departmentDepreciationLayout(), {})};
}

// Every pass gets its own folder and tables, because the timed part writes into the result tables.
// The folder is declared before the tables so that they are destroyed first, while their files
// still exist.
void run(benchmark::State& state, bool departments) {
    size_t rows = 0, keyed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const testing::TempDir dir;
        Tables t = makeTables(dir);
        state.ResumeTiming();
        auto files = fixedassets::readRegisterFiles(*t.khts);
        auto disposals = fixedassets::readDisposalRows(*t.giam);
        auto catalogs = fixedassets::readRowCatalogs(*t.tscd, *t.nhom);
        if (!files || !disposals || !catalogs) std::abort();
        const auto month = fixedassets::depreciationRows(*files, *disposals, *catalogs,
                                                         data::Period{1, 2024}, 25, {});
        if (!fixedassets::writeDepreciationRows(*t.khHoso, month)) std::abort();
        rows = month.size();
        // The shorter benchmark ends its pass here, so its "keyed" counter stays 0.
        if (!departments) continue;
        // The second step starts from the stored table and not from the rows still in memory, so
        // reading KH_HOSO back is part of the time.
        auto stored = fixedassets::readDepreciationRows(*t.khHoso);
        auto catalog = fixedassets::readKeyCatalog(*t.bophan,
                                                   fixedassets::DepreciationKey::Department);
        if (!stored || !catalog) std::abort();
        // "01" and "20" are the lowest and highest department codes that makeTables() gives.
        const auto byDepartment = fixedassets::rowsByKey(
            *stored, *catalog, fixedassets::DepreciationKey::Department, {"01", "20"});
        if (!fixedassets::writeKeyedRows(*t.khBophan, fixedassets::DepreciationKey::Department,
                                         byDepartment))
            std::abort();
        keyed = byDepartment.size();
    }
    state.counters["files"] = kFiles;
    state.counters["rows"] = double(rows);
    state.counters["keyed"] = double(keyed);
}

// KH_HOSO alone.
void BM_DepreciationRows(benchmark::State& state) { run(state, false); }
// The count is fixed because the library otherwise repeats until enough timed work has gathered,
// and each repeat would also rebuild the whole register untimed.
BENCHMARK(BM_DepreciationRows)->Unit(benchmark::kMillisecond)->Iterations(5);

// KH_HOSO, then KH_BOPHAN read from it.
void BM_DepreciationRowsAndDepartments(benchmark::State& state) { run(state, true); }
BENCHMARK(BM_DepreciationRowsAndDepartments)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
