// The table store at the size of a large month of posting lines: opening a table of 1,000,000
// rows of about 260 bytes and building seven tags, appending 100,000 rows with those tags kept
// current, and scanning the rows to sum an amount. Targets: open and index under 1.5 s, the
// appends under 1 s, the scan at 5 million rows a second or more.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/table/table.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;
using namespace quvel::table;

constexpr uint32_t kRows = 1'000'000;
constexpr uint32_t kAppends = 100'000;

FieldDef text(const char* name, int width) { return {name, FieldType::Character, width, 0}; }
FieldDef number(const char* name, int width, int decimals = 0) {
    return {name, FieldType::Numeric, width, decimals};
}

TagDef tag(const char* name, std::vector<std::string> fields) {
    TagDef t;
    t.name = name;
    t.fields = std::move(fields);
    return t;
}

// A posting line: the seven voucher numbers, accounts, amounts and their foreign-currency twins,
// customer, description and the stamp.
RecordLayout lineLayout(bool withTags) {
    RecordLayout layout;
    layout.stem = "CTCT";
    layout.fields = {
        text("sophieut", 4),     text("sophieuc", 4),    text("sophieubc", 4),
        text("sophieubn", 4),    text("sophieubt", 4),   text("sophieumt", 4),
        text("sophieuk", 4),     text("tkno", 10),       text("tkco", 10),
        number("stno", 15),      number("stco", 15),     number("stnont", 15, 2),
        number("stcont", 15, 2), number("tygia", 12, 2), text("dvnt", 3),
        text("makh", 10),        text("mahd", 10),       text("diengiai", 80),
        text("loaict", 2),       text("soct", 4),        {"ngayct", FieldType::Date, 8, 0},
        text("sapxep", 2),       text("uutien", 3),      text("nsd", 10),
        text("ghichu", 8)};
    if (withTags) {
        TagDef accounts;
        accounts.name = "tkno_tkco";
        accounts.key = [](const RecordView& r) {
            std::string key(r.raw("tkno"));
            key += r.raw("tkco");
            return key;
        };
        layout.tags = {tag("soct", {"loaict", "soct"}),
                       tag("ngayct", {"ngayct", "sapxep", "soct"}),
                       tag("tkno", {"tkno"}),
                       tag("tkco", {"tkco"}),
                       tag("makh", {"makh"}),
                       tag("sophieut", {"sophieut"}),
                       accounts};
    }
    return layout;
}

// The values of line `i`: spread over seven kinds, fifty accounts, a thousand customers and
// the days of one month.
RowValues lineValues(uint32_t i) {
    static const char* kAccounts[] = {"111", "1121", "131", "1331", "141",  "152", "153",
                                      "156", "211",  "214", "331",  "3331", "334", "338",
                                      "411", "421",  "511", "515",  "632",  "635", "641",
                                      "642", "711",  "811", "911"};
    const uint32_t mix = i * 2654435761u;
    char soct[8], tkno[12], tkco[12], makh[12], day[12], amount[24], foreign[24];
    std::snprintf(soct, sizeof soct, "%04u", (i / 7) % 10000);
    std::snprintf(tkno, sizeof tkno, "%s", kAccounts[mix % 25]);
    std::snprintf(tkco, sizeof tkco, "%s", kAccounts[(mix >> 8) % 25]);
    std::snprintf(makh, sizeof makh, "KH%04u", (mix >> 4) % 1000);
    std::snprintf(day, sizeof day, "200705%02u", 1 + (mix >> 12) % 28);
    std::snprintf(amount, sizeof amount, "%u", 1000 + (mix % 9'000'000) * 10);
    std::snprintf(foreign, sizeof foreign, "%u.%02u", (mix >> 3) % 100000, mix % 100);
    std::string loaict = "0" + std::to_string(1 + i % 7);
    return {{"sophieut", "tkno", "tkco", "stno", "stco", "stnont", "stcont", "dvnt", "makh",
             "diengiai", "loaict", "soct", "ngayct", "sapxep", "nsd"},
            {soct, tkno, tkco, amount, amount, foreign, foreign, "USD", makh,
             "Thu tien ban hang theo hoa don so " + std::string(soct), loaict, soct, day, loaict,
             "ketoan"}};
}

// The table of kRows lines, written once per run of the program.
const std::filesystem::path& fixture() {
    static quvel::testing::TempDir dir;
    static const std::filesystem::path file = [] {
        std::filesystem::path path = dir / "CTCT052007.DBF";
        auto table = Table::create(path, lineLayout(false));
        Status made = table ? Status::ok() : table.status();
        for (uint32_t i = 0; made && i < kRows; ++i) made = (*table)->appendRow(lineValues(i));
        if (!made) {
            std::fprintf(stderr, "cannot make the table: %s\n", made.message().c_str());
            std::abort();
        }
        return path;
    }();
    return file;
}

void BM_OpenAndBuildSevenTags(benchmark::State& state) {
    const RecordLayout layout = lineLayout(true);
    const std::filesystem::path& file = fixture();
    for (auto _ : state) {
        auto table = Table::open(file, &layout);
        if (!table) state.SkipWithError(table.message().c_str());
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kRows);
}
BENCHMARK(BM_OpenAndBuildSevenTags)->Unit(benchmark::kMillisecond)->Iterations(3);

// Appends with the seven tags kept current, to a copy of the large table, then a read of each
// order; `blankThenReplace` appends a blank row and replaces its fields one by one, as a voucher
// form saves a line.
void appendLines(benchmark::State& state, bool blankThenReplace) {
    const RecordLayout layout = lineLayout(true);
    quvel::testing::TempDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        const std::filesystem::path copy = dir / "CTCT062007.DBF";
        std::filesystem::remove(copy);
        if (Status s = copyTableFile(fixture(), copy); !s) state.SkipWithError(s.message().c_str());
        auto table = Table::open(copy, &layout, OpenMode::ReadWrite);
        if (!table) state.SkipWithError(table.message().c_str());
        Table& t = **table;
        std::vector<RowValues> lines;
        lines.reserve(kAppends);
        for (uint32_t i = kRows; i < kRows + kAppends; ++i) lines.push_back(lineValues(i));
        state.ResumeTiming();
        for (const RowValues& values : lines) {
            if (!blankThenReplace) {
                if (!t.appendRow(values)) state.SkipWithError("append failed");
                continue;
            }
            if (!t.append()) state.SkipWithError("append failed");
            for (size_t f = 0; f < values.names.size(); ++f)
                if (!t.replace(values.names[f], values.values[f]))
                    state.SkipWithError("replace failed");
        }
        // Reading each order takes in the rows that wait for it: part of the cost of appending.
        for (const TagDef& tag : layout.tags) {
            if (!t.setOrder(tag.name)) state.SkipWithError("setOrder failed");
            t.goTop();
        }
        state.PauseTiming();
        table->reset();  // closing is not part of the appends
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kAppends);
}

void BM_Append100kRows(benchmark::State& state) { appendLines(state, false); }
BENCHMARK(BM_Append100kRows)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Append100kBlankRowsThenReplace(benchmark::State& state) { appendLines(state, true); }
BENCHMARK(BM_Append100kBlankRowsThenReplace)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ScanAndSumAmount(benchmark::State& state) {
    auto table = Table::open(fixture());
    if (!table) {
        state.SkipWithError(table.message().c_str());
        return;
    }
    Table& t = **table;
    const int amount = t.fieldIndex("stno");
    text::Decimal sum;
    for (auto _ : state) {
        sum = text::Decimal();
        for (t.goTop(); !t.eof(); t.skip()) sum += t.getNumber(amount);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kRows);
}
BENCHMARK(BM_ScanAndSumAmount)->Unit(benchmark::kMillisecond);

}  // namespace
