// The positions of a table's fields, looked up once before a scan reads its rows in place
// (Table::raw): a field the file lacks is remembered, and status() names the file and the first
// such field, so a scan over a table of the wrong shape stops with a message, not empty values.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::ledger {

class FieldPositions {
  public:
    explicit FieldPositions(const table::Table& table) : m_table(table) {}

    // The field's position; -1 (and the status's failure) when the table lacks it.
    int operator()(std::string_view name) {
        const int index = m_table.fieldIndex(name);
        if (index < 0 && m_missing.empty()) m_missing = std::string(name);
        return index;
    }
    Status status() const {
        if (m_missing.empty()) return Status::ok();
        return Status::error(m_table.path().string() + ": the table has no field " + m_missing);
    }

  private:
    const table::Table& m_table;
    std::string m_missing;
};

}  // namespace quvel::ledger
