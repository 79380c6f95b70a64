// Reading what a stock print wrote: a field of a work-table row as values, and a column of a
// work table as written to disk, trailing blanks off.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::testing {

// "<none>" when the row lacks the field.
inline std::string printedField(const table::RowValues& row, std::string_view name) {
    for (size_t i = 0; i < row.names.size(); ++i)
        if (row.names[i] == name) return text::trimRight(row.values[i]);
    return "<none>";
}

inline std::vector<std::string> printedColumn(const std::filesystem::path& file, const char* name) {
    std::vector<std::string> values;
    auto opened = table::Table::open(file);
    if (!opened) return {"<" + opened.message() + ">"};
    for ((*opened)->goTop(); !(*opened)->eof(); (*opened)->skip())
        values.push_back(text::trimRight((*opened)->getString(name)));
    return values;
}

}  // namespace quvel::testing
