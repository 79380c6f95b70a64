// Small builders for the table store's tests: a layout of posting-like rows, a table made from
// it with a few rows, and raw table files written byte by byte for the damaged-file cases.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/table/record_layout.h"
#include "platform/table/table.h"

namespace quvel::table::testing {

inline FieldDef field(std::string name, FieldType type, int width = 1, int decimals = 0) {
    return {std::move(name), type, width, decimals};
}

inline TagDef tagOn(std::string name, std::vector<std::string> fields) {
    TagDef t;
    t.name = std::move(name);
    t.fields = std::move(fields);
    return t;
}

// soct C4, tkno C5, sotien N15,0, ngay D, ghichu M; tags "soct" and "tkno".
inline RecordLayout lineLayout() {
    RecordLayout layout;
    layout.stem = "LINES";
    layout.fields = {field("soct", FieldType::Character, 4), field("tkno", FieldType::Character, 5),
                     field("sotien", FieldType::Numeric, 15, 0), field("ngay", FieldType::Date),
                     field("ghichu", FieldType::Memo)};
    layout.tags = {tagOn("soct", {"soct"}), tagOn("tkno", {"tkno"})};
    return layout;
}

struct Line {
    std::string soct, tkno;
    long long sotien;
};

inline std::unique_ptr<Table> makeTable(const std::filesystem::path& file,
                                        const RecordLayout& layout,
                                        const std::vector<Line>& lines) {
    auto table = Table::create(file, layout);
    EXPECT_TRUE(table.isOk()) << table.message();
    if (!table) return nullptr;
    for (const Line& l : lines) {
        EXPECT_TRUE((*table)->append().isOk());
        EXPECT_TRUE((*table)->replace("soct", l.soct).isOk());
        EXPECT_TRUE((*table)->replace("tkno", l.tkno).isOk());
        EXPECT_TRUE((*table)->replace("sotien", text::Decimal(l.sotien)).isOk());
    }
    return std::move(*table);
}

// The values of `field` in the current order, from the top.
inline std::vector<std::string> column(Table& table, const std::string& field) {
    std::vector<std::string> out;
    for (table.goTop(); !table.eof(); table.skip()) out.push_back(table.getString(field));
    return out;
}

inline std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

}  // namespace quvel::table::testing
