// Many rows appended to a table in one write, for a caller that makes its rows one at a time
// (a work table's refill): add() checks each row's values and keeps its record in memory, and
// finish() writes them all as Table::appendRows does. Nothing reaches the files before
// finish(); an appender dropped without it leaves the table as it was. Field names are looked
// up once: those given to the constructor, or a row's own when they differ from the last row's.
//
//     RowAppender rows(*work, names);
//     for (const Row& row : computed)
//         if (Status s = rows.add(valuesOf(row)); !s) return s;  // nothing written
//     return rows.finish();
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::table {

struct PendingRows;

class RowAppender {
  public:
    // `names` are matched to the table's fields once; a name the table does not have is passed
    // over, as appendRow does. Requires: `table` outlives the appender and is not written to
    // between the first add() and finish().
    explicit RowAppender(Table& table, const std::vector<std::string>& names = {});
    ~RowAppender();
    RowAppender(const RowAppender&) = delete;
    RowAppender& operator=(const RowAppender&) = delete;

    void reserve(size_t rows);  // room for that many records
    // Checks one row and keeps its record: `values` in the order of the constructor's names, or
    // a row with names of its own (in the bytes form appendRow takes). A refused row is an
    // error naming the file, the row (its number and its place in this append) and the field;
    // it is not kept, and the rows added before it stay as they were: return the error without
    // finish() and nothing is written.
    Status add(const std::vector<std::string>& values);
    Status add(const RowValues& row);
    size_t rows() const;  // added and not yet written
    // Writes the rows added (none: nothing); the last becomes current. The appender can then
    // take more rows for another write.
    Status finish();

  private:
    TableImpl& m_table;
    std::vector<std::string> m_names;
    std::vector<int> m_fields;  // of m_names
    std::unique_ptr<PendingRows> m_pending;
};

}  // namespace quvel::table
