// The rows of a work table in its current order and filter, as a report reads them. A memo or
// picture field gives the text or picture its block holds (blank for none or a damaged
// pointer), not the block pointer the row stores.
#pragma once

#include <string>
#include <vector>

#include "platform/report/row_source.h"
#include "platform/table/table.h"

namespace quvel::report {

class TableRowSource : public RowSource {
  public:
    // Requires: `table` outlives this source.
    explicit TableRowSource(table::Table& table);

    std::vector<std::string> fieldNames() const override;
    int fieldIndex(std::string_view name) const override { return m_table.fieldIndex(name); }
    void rewind() override { m_started = false; }
    bool next() override;
    // A memo's bytes are good until the same field is read again.
    std::string_view raw(int field) const override;

  private:
    table::Table& m_table;
    bool m_started = false;
    std::vector<bool> m_inMemo;             // by field: a memo or picture field
    mutable std::vector<std::string> m_memos;  // by field: the block last read
};

}  // namespace quvel::report
