// What the four carries of the month roll share: the two months they work between, where each
// month's tables are, and the small steps each of them takes on a row (reading a source row,
// writing one update of a target row, the blank test, the blank-key clean-up).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::shell {

// The source month is the working month; its tables, the movement journal DLNX and the goods
// groups NHOMDM_HH are in `dataFolder`. The target month's tables are in `targetFolder`, which is
// the roll's staging folder while the new month is being built.
struct CarryMonths {
    std::filesystem::path dataFolder;
    std::filesystem::path targetFolder;
    data::Period source;
    data::Period target;
};

// The month's table of a family, opened with the family's layout (and so its tags).
Result<std::unique_ptr<table::Table>> openSourceTable(const CarryMonths& months,
                                                      const table::RecordLayout& layout,
                                                      table::OpenMode mode = table::OpenMode::ReadOnly);
Result<std::unique_ptr<table::Table>> openTargetTable(const CarryMonths& months,
                                                      const table::RecordLayout& layout);

// The field indexes of a table, looked up once for a walk; a missing field is an error naming
// the table.
Result<std::vector<int>> fieldIndexes(const table::Table& table,
                                      const std::vector<std::string>& names);

// Blank as the carries mean it: only blanks (text), the empty date, or 0 (number).
bool isBlankField(const table::Table& table, int field);

// Deletes the rows whose `keyField` is blank and packs the table, only when there are any: a
// table without such rows is not written at all.
Status purgeBlankKeys(table::Table& table, std::string_view keyField);

// The fields written into one target row, gathered and then written in one go.
class RowUpdate {
public:
    void set(std::string_view field, std::string_view storedBytes);
    void set(std::string_view field, text::Decimal value);
    // The source row's stored bytes of `field`.
    void copy(std::string_view field, const table::Table& source);
    bool empty() const { return m_values.names.empty(); }
    // Appends a row with these fields, or writes them into the current row.
    Status appendTo(table::Table& table) const { return table.appendRow(m_values); }
    Status writeTo(table::Table& table) const { return table.setRow(m_values); }

private:
    table::RowValues m_values;
};

// The key of a row as stored, without its trailing blanks (keys of equal width compare alike).
std::string keyOf(const table::Table& table, int field);

}  // namespace quvel::shell
