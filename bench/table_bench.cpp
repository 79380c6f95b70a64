// The table store at the size of a large month of posting lines: opening a table of 1,000,000
// rows of about 260 bytes alone (which checks every numeric and date value) and with seven tags, appending 100,000 rows with those tags kept
// current (one appendRow a row, or all in one appendRows), refilling an emptied work table with
// 200,000 rows in one appendRows, and scanning the rows to sum an amount, measured beside `cat`
// of the same file (run by the same program, so that both read the same warm page cache).
// Targets: open, scan and sum within twice the time of `cat`; open and seven tags under 0.3 s;
// the peak memory of opening with seven tags (measured in a run of its own) under 1.5 times the
// file's size; the appends under 1 s. The ratios are printed after the benchmarks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// Seconds per iteration of the benchmarks the ratios compare, as each one measured them.
struct Measured {
    double cat = 0, openScanSum = 0, openSevenTags = 0;
} measured;

class Stopwatch {
  public:
    void start() { m_start = std::chrono::steady_clock::now(); }
    void stop() {
        m_total += std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        ++m_laps;
    }
    double mean() const { return m_laps ? m_total / double(m_laps) : 0; }

  private:
    std::chrono::steady_clock::time_point m_start;
    double m_total = 0;
    int m_laps = 0;
};

// `cat FILE > /dev/null`: the time the system takes to hand the file's bytes over once.
void BM_CatFile(benchmark::State& state) {
    const std::string command = "cat '" + fixture().string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");  // warms the cache
    Stopwatch watch;
    for (auto _ : state) {
        watch.start();
        if (std::system(command.c_str()) != 0) state.SkipWithError("cat failed");
        watch.stop();
    }
    measured.cat = watch.mean();
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size(fixture())));
}
BENCHMARK(BM_CatFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OpenScanAndSum(benchmark::State& state) {
    Stopwatch watch;
    for (auto _ : state) {
        watch.start();
        {
            auto table = Table::open(fixture());
            if (!table) {
                state.SkipWithError(table.message().c_str());
                return;
            }
            Table& t = **table;
            const int amount = t.fieldIndex("stno");
            text::Decimal sum;
            for (t.goTop(); !t.eof(); t.skip()) sum += t.getNumber(amount);
            benchmark::DoNotOptimize(sum);
        }  // closing is part of it, as the end of `cat` is
        watch.stop();
    }
    measured.openScanSum = watch.mean();
    if (measured.cat > 0) state.counters["x_cat"] = measured.openScanSum / measured.cat;
    state.SetItemsProcessed(int64_t(state.iterations()) * kRows);
}
BENCHMARK(BM_OpenScanAndSum)->Unit(benchmark::kMillisecond);

// Opening alone, without tags: the header, the mapping and the check of every numeric and date
// value of every row.
void BM_OpenOnly(benchmark::State& state) {
    for (auto _ : state) {
        auto table = Table::open(fixture());
        if (!table) {
            state.SkipWithError(table.message().c_str());
            return;
        }
        benchmark::DoNotOptimize(table);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kRows);
}
BENCHMARK(BM_OpenOnly)->Unit(benchmark::kMillisecond);

void BM_OpenAndBuildSevenTags(benchmark::State& state) {
    const RecordLayout layout = lineLayout(true);
    const std::filesystem::path& file = fixture();
    Stopwatch watch;
    for (auto _ : state) {
        watch.start();
        auto table = Table::open(file, &layout);
        if (!table) state.SkipWithError(table.message().c_str());
        benchmark::DoNotOptimize(table);
        watch.stop();
        state.PauseTiming();
        table->reset();  // closing is not part of the open
        state.ResumeTiming();
    }
    measured.openSevenTags = watch.mean();
    state.SetItemsProcessed(int64_t(state.iterations()) * kRows);
}
BENCHMARK(BM_OpenAndBuildSevenTags)->Unit(benchmark::kMillisecond)->Iterations(5);

// How the appends are made: one appendRow a row; a blank row whose fields are then replaced
// one by one, as a voucher form saves a line; all the rows in one appendRows, as a work table's
// refill writes them.
enum class AppendWay { AppendRow, BlankThenReplace, AppendRows };

// Appends with the seven tags kept current, to a copy of the large table, then a read of each
// order.
void appendLines(benchmark::State& state, AppendWay way) {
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
        if (way == AppendWay::AppendRows && !t.appendRows(lines))
            state.SkipWithError("appendRows failed");
        for (const RowValues& values : lines) {
            if (way == AppendWay::AppendRows) break;
            if (way == AppendWay::AppendRow) {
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

void BM_Append100kRows(benchmark::State& state) { appendLines(state, AppendWay::AppendRow); }
BENCHMARK(BM_Append100kRows)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Append100kRowsInOneAppendRows(benchmark::State& state) {
    appendLines(state, AppendWay::AppendRows);
}
BENCHMARK(BM_Append100kRowsInOneAppendRows)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Append100kBlankRowsThenReplace(benchmark::State& state) {
    appendLines(state, AppendWay::BlankThenReplace);
}
BENCHMARK(BM_Append100kBlankRowsThenReplace)->Unit(benchmark::kMillisecond)->Iterations(2);

// A work table's refill: 200,000 rows in one appendRows into an emptied table without tags, from
// zap to the rows written (the ledger's SOCAI_CT takes as many from the detailed ledger).
void BM_RefillEmptiedTableWith200kRows(benchmark::State& state) {
    const RecordLayout layout = lineLayout(false);
    quvel::testing::TempDir dir;
    auto table = Table::create(dir / "WORK.DBF", layout);
    if (!table) {
        state.SkipWithError(table.message().c_str());
        return;
    }
    Table& t = **table;
    std::vector<RowValues> lines;
    for (uint32_t i = 0; i < 2 * kAppends; ++i) lines.push_back(lineValues(i));
    for (auto _ : state) {
        if (!t.zap()) state.SkipWithError("zap failed");
        if (!t.appendRows(lines)) state.SkipWithError("appendRows failed");
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * 2 * kAppends);
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size(dir / "WORK.DBF")));
}
BENCHMARK(BM_RefillEmptiedTableWith200kRows)->Unit(benchmark::kMillisecond)->Iterations(5);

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

// A field of /proc/self/status in KiB ("VmHWM", "VmRSS").
long statusKib(const char* name) {
    std::ifstream in("/proc/self/status");
    const std::string prefix = std::string(name) + ":";
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
    return -1;
}

// The run of its own that measures memory: opens `file` with the seven tags and prints the
// resident memory before and the peak after, in KiB.
int measurePeakMemory(const char* file) {
    const RecordLayout layout = lineLayout(true);
    const long before = statusKib("VmRSS");
    auto table = Table::open(file, &layout);
    if (!table) {
        std::fprintf(stderr, "%s\n", table.message().c_str());
        return 1;
    }
    std::printf("%ld %ld\n", before, statusKib("VmHWM"));
    return 0;
}

void printRatios(const char* self) {
    const double fileMiB = double(std::filesystem::file_size(fixture())) / (1 << 20);
    std::printf("\n");
    if (measured.cat > 0 && measured.openScanSum > 0)
        std::printf("open + scan + sum: %.1f ms, cat: %.1f ms: %.2fx cat (target 2x or less)\n",
                    measured.openScanSum * 1e3, measured.cat * 1e3,
                    measured.openScanSum / measured.cat);
    if (measured.openSevenTags > 0)
        std::printf("open + seven tags of %u rows: %.3f s (target under 0.3 s)\n", kRows,
                    measured.openSevenTags);
    const std::string command = std::string("'") + self + "' --peak-memory '" +
                                fixture().string() + "'";
    long before = 0, peak = 0;
    if (FILE* child = ::popen(command.c_str(), "r")) {
        if (std::fscanf(child, "%ld %ld", &before, &peak) != 2) before = peak = 0;
        ::pclose(child);
    }
    if (peak > 0) {
        const double grownMiB = double(peak - before) / 1024;
        std::printf(
            "peak memory of open + seven tags (a run of its own): %.0f MiB above the %.0f MiB "
            "before it, for a file of %.0f MiB: %.2fx the file (target under 1.5x)\n",
            grownMiB, double(before) / 1024, fileMiB, grownMiB / fileMiB);
    } else {
        std::printf("peak memory: the run of its own failed\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--peak-memory") == 0) return measurePeakMemory(argv[2]);
    char self[4096] = {};
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        std::snprintf(self, sizeof self, "%s", argv[0]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    printRatios(self);
    return 0;
}
