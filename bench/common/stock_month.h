// The stock month the stock benchmarks share: an installed data set of March 2024 whose catalog
// holds kStockItems items of the one goods group "01", each with an opening, and, when asked, kStockLines note lines over
// them, a third receipts, the issues' costs and values as their notes gave them.
#pragma once

#include <filesystem>
#include <string>

#include "data/period.h"
#include "support/temp_dir.h"

namespace quvel::bench {

inline constexpr int kStockItems = 2'000;
inline constexpr int kStockLines = 100'000;
inline constexpr data::Period kStockMonth{3, 2024};

// "VT10000" for the item 0.
std::string stockItemCode(int item);
// The note number of a running count, four digits.
std::string stockNoteNumber(int note);

// Makes the data set under `temp` / "root" and gives its data folder.
std::filesystem::path makeStockMonth(const testing::TempDir& temp, bool withLines);

}  // namespace quvel::bench
