/*
 * Walks the table's own cursor and gives each field's bytes, with memo and picture blocks read on
 * demand. rewind only clears a flag; the next call to next() does the move to the top.
 */
#include "platform/report/table_row_source.h"

namespace quvel::report {

TableRowSource::TableRowSource(table::Table& table) : m_table(table) {
    for (const table::FieldDef& field : m_table.fields())
        m_inMemo.push_back(field.type == table::FieldType::Memo ||
                           field.type == table::FieldType::Picture);
    m_memos.resize(m_inMemo.size());
}

std::vector<std::string> TableRowSource::fieldNames() const {
    std::vector<std::string> names;
    for (const table::FieldDef& field : m_table.fields()) names.push_back(field.name);
    return names;
}

bool TableRowSource::next() {
    if (m_started) {
        // Tested before the skip, so calls after the last row keep answering false without moving
        // the table.
        if (m_table.eof()) return false;
        m_table.skip(1);
    } else {
        m_table.goTop();
        m_started = true;
    }
    return !m_table.eof();
}

std::string_view TableRowSource::raw(int field) const {
    const auto at = static_cast<size_t>(field);
    if (field < 0 || at >= m_inMemo.size() || !m_inMemo[at]) return m_table.raw(field);
    Result<std::string> block = m_table.readMemo(m_table.fields()[at].name);
    // The returned view needs storage that outlives this call; a failed read leaves an empty
    // string there.
    m_memos[at] = block ? std::move(*block) : std::string();
    return m_memos[at];
}

}  // namespace quvel::report
