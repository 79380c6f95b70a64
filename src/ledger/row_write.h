// One row of a table written in one call. A save gathers every field it writes as stored values
// first and hands them to the table store at once (appendRow or setRow), which checks every value
// before it writes any: a value that does not fit its field (an amount too wide, a text longer
// than the field in its stored bytes) refuses the whole row, and the table stays as it was.
// Texts are given as stored, with or without their trailing blanks; nothing is cut here.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::ledger {

class RowWrite {
  public:
    // Each sets one field, over any value set before under the same name (case ignored).
    RowWrite& text(std::string_view field, std::string_view bytes);
    RowWrite& number(std::string_view field, text::Decimal value);
    RowWrite& date(std::string_view field, Date value);
    // Every field of `values`, in the same way.
    RowWrite& merge(const table::RowValues& values);

    const table::RowValues& values() const { return m_values; }
    bool has(std::string_view field) const;

    // A new row with these fields at the end of `table` (the others blank); it becomes current.
    // A field the table does not have is an error, and nothing is written.
    [[nodiscard]] Status appendTo(table::Table& table) const;
    // These fields into the current row of `table`; the others keep their values.
    [[nodiscard]] Status writeTo(table::Table& table) const;
    // The error writeTo gives when `table` lacks one of these fields, or ok.
    [[nodiscard]] Status checkFields(const table::Table& table) const;

  private:
    void set(std::string_view field, std::string bytes);

    table::RowValues m_values;
};

// A number as the bytes form of a numeric field takes it: "-12.5", "100".
std::string storedNumber(text::Decimal value);

}  // namespace quvel::ledger
