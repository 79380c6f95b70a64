/*
 * Creates an installed data set and adds a catalog of items, their one goods group and, on
 * request, receipt and issue lines. The same folder then serves to build the host a stock program
 * runs in, which finds the root as the folder's parent. The tables are filled row by row, each
 * append followed by replaces on the new row, and closed before the next one is opened. Failures
 * abort without a message.
 */
#include "common/stock_month.h"

#include <cstdlib>
#include <random>

#include "platform/table/table.h"
#include "quvel-dataset/dataset_builder.h"
#include "quvel-dataset/run_tool.h"

namespace quvel::bench {

namespace {

void must(const Status& status) {
    if (!status) std::abort();
}

}  // namespace

StockProgramHost::StockProgramHost(const std::filesystem::path& dataFolder, int answer)
    : prompter(answer) {
    // The session is opened on kLargeMonth, so this relies on kStockMonth being the same month.
    // The context and the dialogs were constructed on the session before this body fills it.
    openLargeMonth(session, dataFolder.parent_path());
}

// Codes run from VT10000 to VT11999 for the 2,000 items, so all have the same length.
std::string stockItemCode(int item) { return "VT" + std::to_string(10000 + item); }

std::string stockNoteNumber(int note) {
    const std::string digits = std::to_string(note % 10000);
    return std::string(4 - digits.size(), '0') + digits;
}

std::filesystem::path makeStockMonth(const testing::TempDir& temp, bool withLines) {
    dataset::CreateOptions options;
    options.root = temp / "root";
    options.company = "Benchmark";
    options.month = kStockMonth;
    options.password = "quvel1";
    options.resources = dataset::builtInResources();
    must(dataset::createDataSet(options));
    const auto dataFolder = options.root / std::string(dataset::kDataFolder);
    auto catalog = table::Table::open(data::periodFile(dataFolder, "NLDM", kStockMonth), nullptr,
                                      table::OpenMode::ReadWrite);
    if (!catalog) std::abort();
    for (int item = 0; item < kStockItems; ++item) {
        must((*catalog)->append());
        must((*catalog)->replace("masp", stockItemCode(item)));
        must((*catalog)->replace("slt", text::Decimal(1000)));
        // With the quantity of 1,000 this opens every item at a unit cost of 12,345.
        must((*catalog)->replace("thanhtien", text::Decimal(12'345'000)));
        must((*catalog)->replace("manhom", "01"));
    }
    must((*catalog)->close());
    auto groups = table::Table::open(table::resolveTableFile(dataFolder, "NHOMDM_HH.DBF"), nullptr,
                                     table::OpenMode::ReadWrite);
    if (!groups) std::abort();
    must((*groups)->append());
    must((*groups)->replace("manhom", "01"));
    must((*groups)->close());
    if (!withLines) return dataFolder;
    // The fixed seed makes the lines the same on every run. One generator serves both tables in
    // turn, so an added or dropped draw changes all the lines after it.
    std::mt19937 random(7);
    for (const char* family : {"NLNK", "NLXK"}) {
        auto lines = table::Table::open(data::periodFile(dataFolder, family, kStockMonth), nullptr,
                                        table::OpenMode::ReadWrite);
        if (!lines) std::abort();
        const bool receipts = std::string(family) == "NLNK";
        // Gives 33,333 receipts and 66,667 issues; taking the issues as the remainder keeps the
        // total exact despite the rounding.
        const int count = receipts ? kStockLines / 3 : kStockLines - kStockLines / 3;
        for (int i = 0; i < count; ++i) {
            must((*lines)->append());
            must((*lines)->replace("sophieu", stockNoteNumber(i / 5)));
            must((*lines)->replace("stt", text::Decimal(1 + i % 5)));
            // The day is drawn for each line, so lines of one note can bear different dates.
            must((*lines)->replace("ngay", Date(2024, 3, 1 + int(random() % 28))));
            must((*lines)->replace("masp", stockItemCode(int(random() % kStockItems))));
            must((*lines)->replace("soluong", text::Decimal(1 + long(random() % 9))));
            must((*lines)->replace("thanhtien", text::Decimal(1000 + long(random() % 90000))));
        }
        must((*lines)->close());
    }
    return dataFolder;
}

}  // namespace quvel::bench
