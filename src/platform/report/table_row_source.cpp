#include "platform/report/table_row_source.h"

namespace quvel::report {

std::vector<std::string> TableRowSource::fieldNames() const {
    std::vector<std::string> names;
    for (const table::FieldDef& field : m_table.fields()) names.push_back(field.name);
    return names;
}

bool TableRowSource::next() {
    if (m_started) {
        if (m_table.eof()) return false;
        m_table.skip(1);
    } else {
        m_table.goTop();
        m_started = true;
    }
    return !m_table.eof();
}

}  // namespace quvel::report
