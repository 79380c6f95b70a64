// The rows of a work table in its current order and filter, as a report reads them.
#pragma once

#include "platform/report/row_source.h"
#include "platform/table/table.h"

namespace quvel::report {

class TableRowSource : public RowSource {
  public:
    // Requires: `table` outlives this source.
    explicit TableRowSource(table::Table& table) : m_table(table) {}

    std::vector<std::string> fieldNames() const override;
    int fieldIndex(std::string_view name) const override { return m_table.fieldIndex(name); }
    void rewind() override { m_started = false; }
    bool next() override;
    std::string_view raw(int field) const override { return m_table.raw(field); }

  private:
    table::Table& m_table;
    bool m_started = false;
};

}  // namespace quvel::report
