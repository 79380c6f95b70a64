// Rows held in memory as stored bytes, for reports whose rows are built in code and for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/report/row_source.h"

namespace quvel::report {

class MemoryRowSource : public RowSource {
  public:
    explicit MemoryRowSource(std::vector<std::string> fieldNames);

    // A row's stored bytes in the order of the field names; missing trailing values are empty.
    void addRow(std::vector<std::string> values);
    size_t rowCount() const { return m_rows.size(); }

    std::vector<std::string> fieldNames() const override { return m_names; }
    void rewind() override { m_next = 0; }
    bool next() override;
    std::string_view raw(int field) const override;

  private:
    std::vector<std::string> m_names;
    std::vector<std::vector<std::string>> m_rows;
    size_t m_next = 0;  // the row after the current one
};

}  // namespace quvel::report
