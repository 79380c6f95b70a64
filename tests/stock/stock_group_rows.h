// The goods groups of the stock side (NHOMDM_HH, beside the month's tables) with rows written by a
// test, made first when the data folder lacks the table.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/stock_tables.h"
#include "platform/table/table.h"
#include "support/voucher_month.h"

namespace quvel::testing {

inline void addStockGroups(const std::filesystem::path& dataFolder,
                           const std::vector<Fields>& rows) {
    auto opened =
        table::openOrCreate(dataFolder, data::stockGroupLayout(), table::OpenMode::ReadWrite);
    ASSERT_TRUE(opened) << opened.message();
    for (const Fields& row : rows) {
        table::RowValues values;
        for (const auto& [name, bytes] : row) {
            values.names.push_back(name);
            values.values.push_back(bytes);
        }
        ASSERT_TRUE((*opened)->appendRow(values).isOk());
    }
}

}  // namespace quvel::testing
