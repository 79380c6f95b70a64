// Opens a table file and reads every field of every row through every read the store offers;
// shared by the fuzz target and the test that replays the inputs it once crashed on. Returns
// the open's status so that callers can check what a failure says.
#pragma once

#include <filesystem>

#include "platform/table/table.h"

namespace quvel::table::testing {

inline Status readAllFields(const std::filesystem::path& file) {
    // Once as the programs open it (a value that is not a number or a date refused), then as an
    // entry screen does, so that every read runs over the rows whatever they hold.
    auto checked = Table::open(file);
    auto opened = Table::open(file, nullptr, OpenMode::ReadOnly, BadValues::Open);
    if (!opened) return opened.status();
    Table& t = **opened;
    size_t seen = 0;
    for (t.goTop(); !t.eof(); t.skip()) {
        for (const FieldDef& f : t.fields()) {
            int i = t.fieldIndex(f.name);
            seen += t.raw(i).size() + t.getString(f.name).size();
            seen += size_t(t.getNumber(i).sign() + 1) + size_t(t.getDate(f.name).day()) +
                    size_t(t.getLogical(f.name));
            auto memo = t.readMemo(f.name);
            if (memo) seen += memo->size();
        }
        seen += t.row().values.size();
    }
    for (t.goBottom(); !t.bof() && !t.eof(); t.skip(-1)) ++seen;
    if (seen == size_t(-1)) return Status::error("unreachable");
    return checked ? Status::ok() : checked.status();
}

}  // namespace quvel::table::testing
