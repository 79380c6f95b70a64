/*
 * Keeps one table row as a copy in memory, so a form can change values without touching the table.
 * The copy starts blank or from the current row, is read and changed by field name whatever the
 * letter case, and returns to the table as one set of stored values. Each variable carries its
 * field's definition, which decides the member that holds its value and how that value is stored.
 */
#include "shell/catalog/catalog_record.h"

#include <algorithm>

#include "platform/table/table.h"
#include "platform/text/compare.h"

namespace quvel::shell {

namespace {

// Fields of other types get no variable, so they are absent from the values handed to the table on
// a write.
bool isVariable(const table::FieldDef& def) {
    return def.type == table::FieldType::Character || def.type == table::FieldType::Numeric ||
           def.type == table::FieldType::Date;
}

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && text::upperAscii(a) == text::upperAscii(b);
}

// Blanks up to `width`; a longer text stays as it is.
std::string padded(std::string_view bytes, int width) {
    std::string text(bytes);
    // Only ever lengthens, because resize would cut a longer text. At width 4, "AB" gains two
    // blanks and "ABCDE" stays whole for the write to refuse.
    if (static_cast<int>(text.size()) < width) text.resize(static_cast<size_t>(width), ' ');
    return text;
}

}  // namespace

// Each variable has room for a text, a number and a date, but only the one matching its type is
// used; the others keep their defaults.
RecordVariables RecordVariables::blank(const std::vector<table::FieldDef>& fields) {
    RecordVariables variables;
    for (const auto& def : fields) {
        if (!isVariable(def)) continue;
        Variable variable{def, {}, {}, {}};
        if (def.type == table::FieldType::Character) variable.text.assign(def.width, ' ');
        variables.m_variables.push_back(std::move(variable));
    }
    return variables;
}

// Starting from blank applies the same choice of fields, so the branches below meet only texts,
// dates and numbers.
RecordVariables RecordVariables::fromRow(const table::Table& table) {
    RecordVariables variables = blank(table.fields());
    for (auto& variable : variables.m_variables) {
        if (variable.def.type == table::FieldType::Character)
            variable.text = text::padRight(table.getString(variable.def.name), variable.def.width);
        else if (variable.def.type == table::FieldType::Date)
            variable.date = table.getDate(variable.def.name);
        else
            variable.number = table.getNumber(variable.def.name);
    }
    return variables;
}

const RecordVariables::Variable* RecordVariables::find(std::string_view field) const {
    auto it = std::find_if(m_variables.begin(), m_variables.end(),
                           [&](const Variable& v) { return sameName(v.def.name, field); });
    return it == m_variables.end() ? nullptr : &*it;
}

// Casting the const away is allowed here because this overload runs on an object that is not
// const.
RecordVariables::Variable* RecordVariables::find(std::string_view field) {
    return const_cast<Variable*>(std::as_const(*this).find(field));
}

const table::FieldDef* RecordVariables::fieldDef(std::string_view field) const {
    const Variable* variable = find(field);
    return variable ? &variable->def : nullptr;
}

// Number and date fields also give an empty text, since their value is kept in another member.
std::string RecordVariables::text(std::string_view field) const {
    const Variable* variable = find(field);
    return variable ? variable->text : std::string();
}

text::Decimal RecordVariables::number(std::string_view field) const {
    const Variable* variable = find(field);
    return variable ? variable->number : text::Decimal();
}

// A field of another type is ignored just like an unknown one, so a caller gets no sign that
// nothing was set.
void RecordVariables::setText(std::string_view field, std::string_view bytes) {
    if (Variable* variable = find(field); variable && variable->def.type == table::FieldType::Character)
        variable->text = padded(bytes, variable->def.width);
}

Date RecordVariables::date(std::string_view field) const {
    const Variable* variable = find(field);
    return variable ? variable->date : Date();
}

void RecordVariables::setDate(std::string_view field, Date value) {
    if (Variable* variable = find(field); variable && variable->def.type == table::FieldType::Date)
        variable->date = value;
}

void RecordVariables::setNumber(std::string_view field, text::Decimal value) {
    if (Variable* variable = find(field); variable && variable->def.type == table::FieldType::Numeric)
        variable->number = value;
}

// Names and values are pushed in pairs and must stay in step. Fields the table lacks are skipped,
// so variables made from a wider layout can still be written.
table::RowValues RecordVariables::rowFor(const table::Table& table) const {
    table::RowValues row;
    for (const auto& variable : m_variables) {
        if (table.fieldIndex(variable.def.name) < 0) continue;
        row.names.push_back(variable.def.name);
        // Texts go out with their padding, and numbers with the field's decimals but no more than
        // Decimal::kScale.
        row.values.push_back(
            variable.def.type == table::FieldType::Character ? variable.text
            : variable.def.type == table::FieldType::Date
                ? variable.date.toStored()
                : variable.number.toFixed(std::min(variable.def.decimals, text::Decimal::kScale)));
    }
    return row;
}

// Needs no current row, unlike writeInto.
Status RecordVariables::appendTo(table::Table& table) const {
    return table.appendRow(rowFor(table));
}

// Overwrites whatever row is current, so the caller must first go to the right one, as the
// catalog's save does by row number.
Status RecordVariables::writeInto(table::Table& table) const { return table.setRow(rowFor(table)); }

}  // namespace quvel::shell
