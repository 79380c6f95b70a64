// Where a report's rows come from: a work table (TableRowSource) or rows held in memory
// (MemoryRowSource). The engine reads stored bytes only and decodes and formats them itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quvel::report {

class RowSource {
  public:
    virtual ~RowSource() = default;

    virtual std::vector<std::string> fieldNames() const = 0;
    // The field's position, names compared without regard to case; -1 when there is none.
    virtual int fieldIndex(std::string_view name) const;

    virtual void rewind() = 0;  // back before the first row
    virtual bool next() = 0;    // to the next row; false when there is none
    // The stored bytes of a field of the current row. Requires: next() returned true.
    virtual std::string_view raw(int field) const = 0;
};

}  // namespace quvel::report
