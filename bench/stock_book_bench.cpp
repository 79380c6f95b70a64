// The stock detail book of a month of 100,000 note lines on 2,000 items (a third receipts), to
// the filled work table: the movement journal rebuilt, the catalog and the journal read, the
// book's rows computed and written into DLTHEKHO (target: under 1 s). Making the month is not
// timed; the layout is not shown.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "data/stock_book_tables.h"
#include "data/stock_tables.h"
#include "ledger/book_output.h"
#include "ledger/ledger_row.h"
#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"
#include "shell/roll/nxth.h"
#include "stock/stock_book.h"
#include "support/temp_dir.h"

namespace {

using namespace quvel;

constexpr int kItems = 2'000;
constexpr int kLines = 100'000;
const data::Period kMonth{3, 2024};

// Ends the whole run on a failed step, so no time is reported for incomplete work.
void must(const Status& status) {
    if (!status) std::abort();
}

// Gives VT10000 to VT11999, all of one length, so that text order is also number order.
std::string code(int item) { return "VT" + std::to_string(10000 + item); }

// The rows of one table written at once: `count` rows of `names`, each given by `row`.
template <class Row>
void writeRows(const std::filesystem::path& file, const std::vector<std::string>& names,
               int count, Row row) {
    // The file must already exist, which is why makeMonth creates the data set before it fills the
    // tables.
    auto opened = table::Table::open(file, nullptr, table::OpenMode::ReadWrite);
    if (!opened) std::abort();
    std::vector<table::RowValues> rows(size_t(count), table::RowValues{names, {}});
    for (int i = 0; i < count; ++i) rows[size_t(i)].values = row(i);
    must((*opened)->appendRows(rows));
    must((*opened)->close());
}

std::filesystem::path makeMonth(const testing::TempDir& temp) {
    dataset::CreateOptions options;
    options.root = temp / "root";
    options.company = "Benchmark";
    options.month = kMonth;
    options.password = "quvel1";
    options.resources = dataset::builtInResources();
    must(dataset::createDataSet(options));
    const auto folder = options.root / std::string(dataset::kDataFolder);
    writeRows(data::periodFile(folder, "NLDM", kMonth), {"masp", "manhom", "slt", "thanhtien"},
              kItems, [](int i) {
                  return std::vector<std::string>{code(i), "01", "1000", "12345000"};
              });
    // The fixed seed gives the same month on every run, which keeps timings comparable. Both
    // families draw from this one generator, so changing their order or the number of draws per
    // row changes the data.
    std::mt19937 random(7);
    const std::vector<std::string> names{"sophieu", "stt",     "ngay",      "masp",
                                         "soluong", "dongia",  "thanhtien", "loaict",
                                         "soct",    "cua",     "lydoxuat"};
    for (const char* family : {"NLNK", "NLXK"}) {
        // Receipts get 33,333 lines and issues the remaining 66,667. Taking the rest by
        // subtraction keeps the sum at exactly kLines, which the check at the end of the benchmark
        // relies on.
        const int count = std::string(family) == "NLNK" ? kLines / 3 : kLines - kLines / 3;
        writeRows(data::periodFile(folder, family, kMonth), names, count, [&](int i) {
            const std::string note = std::to_string(1000 + i / 5 % 9000);
            // A braced list is evaluated from left to right, so the four draws of a row always
            // fall in the same order. The day is 10 to 27, two digits without padding.
            return std::vector<std::string>{
                note, std::to_string(1 + i % 5),
                "202403" + std::to_string(10 + int(random() % 18)), code(int(random() % kItems)),
                std::to_string(1 + random() % 9), "1000", std::to_string(1000 + random() % 90000),
                "HD", "12345", "Cong ty cung cap", "Xuat san xuat"};
        });
    }
    return folder;
}

void BM_DetailBookToTheWorkTable(benchmark::State& state) {
    const testing::TempDir temp;
    const auto folder = makeMonth(temp);
    // The upper bounds sort after every VT code and after the group "01" that makeMonth writes, so
    // no item should drop out of the book.
    const stock::BookRange all{"", "ZZZZZZZZZZZZZZZ", "", "99"};
    size_t written = 0;
    for (auto _ : state) {
        // The journal has to be rebuilt before DLNX is opened below. Both tables are local to the
        // iteration, so they are gone before the next rebuild.
        must(shell::NXTH(folder, kMonth));
        auto catalog = table::Table::open(data::periodFile(folder, "NLDM", kMonth),
                                          &data::materialCatalogLayout());
        auto journal = table::Table::open(table::resolveTableFile(folder, "DLNX.DBF"),
                                          &data::stockMovementLayout());
        if (!catalog || !journal) std::abort();
        auto items = stock::readBookItems(**catalog);
        auto movements = stock::readBookMovements(**journal);
        if (!items || !movements) std::abort();
        // The movements are moved into the call and cannot be used afterwards; every iteration
        // reads them anew.
        const std::vector<stock::StockBookRow> rows =
            stock::stockBookRows(*items, std::move(*movements), all, stock::BookKind::Detail);
        auto work = ledger::openBookTable(folder, data::stockBookLayout());
        if (!work) std::abort();
        must(ledger::refillRows(**work, rows));
        must((*work)->close());
        written = rows.size();
    }
    // The detail book must hold one row for each movement and one more for each item: 100,000 +
    // 2,000 = 102,000. Any other count means the timed work was not the full book. The count is
    // that of the computed rows, not one read back from the work table.
    if (written != size_t(kLines + kItems)) std::abort();
    state.counters["rows"] = double(written);
}
BENCHMARK(BM_DetailBookToTheWorkTable)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
