// A table's current row kept across reads that move it: the row it stood on when this was made
// is current again when this goes, or the end of the table when it stood there (or the row is
// gone).
#pragma once

#include <cstdint>

#include "platform/table/table.h"

namespace quvel::stock {

class KeptRow {
  public:
    explicit KeptRow(table::Table& table)
        : m_table(table), m_recno(table.eof() ? 0 : table.recno()) {}
    ~KeptRow() {
        if (m_recno == 0 || !m_table.go(m_recno)) m_table.goBottom(), m_table.skip();
    }
    KeptRow(const KeptRow&) = delete;
    KeptRow& operator=(const KeptRow&) = delete;

  private:
    table::Table& m_table;
    uint32_t m_recno;
};

}  // namespace quvel::stock
