// A table's current row kept across reads that move it: the row it stood on when this was made
// is current again when this goes, or the end of the table when it stood there (or the row is
// gone). And the row a list stands on after its current row is deleted.
#pragma once

#include <cstdint>

#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::shell {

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

// Deletes the current row (Requires: !table.eof()); the table then stands on the next row, or on
// the one before when the deleted row was the last, or at its end when none is left.
inline Status deleteMovingOn(table::Table& table) {
    const uint32_t deleted = table.recno();
    table.skip();
    const uint32_t next = table.eof() ? 0 : table.recno();
    table.go(deleted);
    table.skip(-1);
    const uint32_t previous = table.bof() ? 0 : table.recno();
    table.go(deleted);
    if (Status s = table.deleteCurrent(); !s) return s;
    if (!table.go(next ? next : previous)) table.goBottom(), table.skip();
    return Status::ok();
}

}  // namespace quvel::shell
