// The record variables of a catalog form (m.sotk, m.tentk ...): a copy of one row's text, number
// and date fields that the form edits and the save procedure writes back into one row. Memo and
// picture fields are not among them; they are edited in the list itself.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/date.h"
#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/text/decimal.h"

namespace quvel::table {
class Table;
struct RowValues;
}

namespace quvel::shell {

class RecordVariables {
public:
    RecordVariables() = default;
    // Every text, number and date field of `fields`, blank (texts padded with blanks, numbers 0,
    // the blank date).
    static RecordVariables blank(const std::vector<table::FieldDef>& fields);
    // The current row of `table`. Requires: !table.eof().
    static RecordVariables fromRow(const table::Table& table);

    bool has(std::string_view field) const { return find(field) != nullptr; }
    const table::FieldDef* fieldDef(std::string_view field) const;
    // A text as stored (padded); empty for an unknown field.
    std::string text(std::string_view field) const;
    text::Decimal number(std::string_view field) const;
    Date date(std::string_view field) const;  // the blank date for an unknown field
    // Texts are padded to the field's width, never cut: a text longer than its field is kept
    // as it is, for the write to refuse. Unknown fields are ignored.
    void setText(std::string_view field, std::string_view bytes);
    void setNumber(std::string_view field, text::Decimal value);
    void setDate(std::string_view field, Date value);

    // The variables as one row's stored values, the fields `table` has.
    table::RowValues rowFor(const table::Table& table) const;
    // The row written in one call: appended as a new row, or into the current row. A value that
    // does not fit its field (a number too wide, a text longer than the field in its bytes)
    // refuses the whole row, and the table stays as it was.
    [[nodiscard]] Status appendTo(table::Table& table) const;
    [[nodiscard]] Status writeInto(table::Table& table) const;

  private:
    struct Variable {
        table::FieldDef def;
        std::string text;
        text::Decimal number;
        Date date;
    };
    const Variable* find(std::string_view field) const;
    Variable* find(std::string_view field);

    std::vector<Variable> m_variables;
};

}  // namespace quvel::shell
