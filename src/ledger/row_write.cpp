/*
 * Gathers field values for a row and then appends them as a new row or writes them over an
 * existing one. The setters share one list with one value per field, where a later value replaces
 * an earlier one. Writing does not empty the list, so one object can serve many rows.
 */
#include "ledger/row_write.h"

#include "platform/text/compare.h"

namespace quvel::ledger {

namespace {

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && text::upperAscii(a) == text::upperAscii(b);
}

}  // namespace

std::string storedNumber(text::Decimal value) {
    std::string bytes = value.toFixed(text::Decimal::kScale);
    const size_t point = bytes.find('.');
    // Without a point the zeros at the end belong to the whole number, and cutting them would turn
    // 100 into 1.
    if (point == std::string::npos) return bytes;
    const size_t last = bytes.find_last_not_of('0');
    // 12.5000 is cut after the 5 and gives 12.5; in 100.0000 the last character that is no zero is
    // the point itself, which goes too and leaves 100.
    bytes.erase(last == point ? point : last + 1);
    return bytes;
}

void RowWrite::set(std::string_view field, std::string bytes) {
    for (size_t i = 0; i < m_values.names.size(); ++i) {
        // Names match whatever their case, and the first spelling and position are kept when the
        // value is replaced.
        if (sameName(m_values.names[i], field)) {
            m_values.values[i] = std::move(bytes);
            return;
        }
    }
    m_values.names.emplace_back(field);
    m_values.values.push_back(std::move(bytes));
}

bool RowWrite::has(std::string_view field) const {
    for (const auto& name : m_values.names)
        if (sameName(name, field)) return true;
    return false;
}

RowWrite& RowWrite::text(std::string_view field, std::string_view bytes) {
    set(field, std::string(bytes));
    return *this;
}

RowWrite& RowWrite::number(std::string_view field, text::Decimal value) {
    set(field, storedNumber(value));
    return *this;
}

RowWrite& RowWrite::date(std::string_view field, Date value) {
    set(field, value.toStored());
    return *this;
}

RowWrite& RowWrite::merge(const table::RowValues& values) {
    // Stops at the shorter of the two lists, so a name without a value is passed over.
    for (size_t i = 0; i < values.names.size() && i < values.values.size(); ++i)
        set(values.names[i], values.values[i]);
    return *this;
}

// The store skips a name the table lacks; here it is an error, as a misspelt field would
// otherwise be lost without a word.
Status RowWrite::checkFields(const table::Table& table) const {
    for (const auto& name : m_values.names)
        if (table.fieldIndex(name) < 0)
            return Status::error(table.path().string() + ": the table has no field " + name);
    return Status::ok();
}

Status RowWrite::appendTo(table::Table& table) const {
    if (Status known = checkFields(table); !known) return known;
    return table.appendRow(m_values);
}

// Writes to the row the table stands on, so the caller must have moved there first.
Status RowWrite::writeTo(table::Table& table) const {
    if (Status known = checkFields(table); !known) return known;
    return table.setRow(m_values);
}

}  // namespace quvel::ledger
