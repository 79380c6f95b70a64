/*
 * Hands out rows held in memory: next() moves a cursor forward and raw() reads the row just behind
 * it.
 */
#include "platform/report/memory_row_source.h"

#include <utility>

namespace quvel::report {

MemoryRowSource::MemoryRowSource(std::vector<std::string> fieldNames)
    : m_names(std::move(fieldNames)) {}

void MemoryRowSource::addRow(std::vector<std::string> values) {
    // Values beyond the last field name are dropped.
    values.resize(m_names.size());
    m_rows.push_back(std::move(values));
}

bool MemoryRowSource::next() {
    if (m_next >= m_rows.size()) return false;
    ++m_next;
    return true;
}

// Requires that the latest next() returned true.
std::string_view MemoryRowSource::raw(int field) const {
    return m_rows[m_next - 1][static_cast<size_t>(field)];
}

}  // namespace quvel::report
