// What the asset-note tests read back from the shared notes table: every row as stored, in the
// table's own order.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "data/customer_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::fixedassets::testing {

// makh, mahoso (blanks off), the text and the picture bytes.
using NoteRow = std::tuple<std::string, std::string, std::string, std::string>;

inline std::vector<NoteRow> storedNotes(const std::filesystem::path& file) {
    std::vector<NoteRow> rows;
    auto notes = table::Table::open(file, &data::notesLayout());
    EXPECT_TRUE(notes.isOk()) << notes.message();
    if (!notes) return rows;
    for ((*notes)->goTop(); !(*notes)->eof(); (*notes)->skip())
        rows.emplace_back(text::trimRight((*notes)->getString("makh")),
                          text::trimRight((*notes)->getString("mahoso")),
                          (*notes)->getMemo("ghichu"), (*notes)->getMemo("hinhanh"));
    return rows;
}

}  // namespace quvel::fixedassets::testing
