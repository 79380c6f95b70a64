/*
 * Gives the carries their table access and row handling. The open functions turn a month and a
 * layout into a file path, from the data folder for the source month and from the target folder
 * for the next. Field names are resolved to indexes before a walk, and RowUpdate collects names
 * and values in parallel until the row is written or appended.
 */
#include "shell/roll/carry_months.h"

#include "platform/text/compare.h"

namespace quvel::shell {

namespace {

Result<std::unique_ptr<table::Table>> openPeriodTable(const std::filesystem::path& folder,
                                                      const table::RecordLayout& layout,
                                                      data::Period period, table::OpenMode mode) {
    return table::Table::open(data::periodFile(folder, layout.stem, period), &layout, mode);
}

}  // namespace

Result<std::unique_ptr<table::Table>> openSourceTable(const CarryMonths& months,
                                                      const table::RecordLayout& layout,
                                                      table::OpenMode mode) {
    return openPeriodTable(months.dataFolder, layout, months.source, mode);
}

// The mode is fixed to ReadWrite, since a target is opened to be filled.
Result<std::unique_ptr<table::Table>> openTargetTable(const CarryMonths& months,
                                                      const table::RecordLayout& layout) {
    return openPeriodTable(months.targetFolder, layout, months.target, table::OpenMode::ReadWrite);
}

// The result keeps the order of `names`, so callers address it by position. The first missing name
// ends the lookup.
Result<std::vector<int>> fieldIndexes(const table::Table& table,
                                      const std::vector<std::string>& names) {
    std::vector<int> indexes;
    indexes.reserve(names.size());
    for (const std::string& name : names) {
        const int index = table.fieldIndex(name);
        if (index < 0)
            return Status::error(table.path().string() + ": the table has no field " + name);
        indexes.push_back(index);
    }
    return indexes;
}

// A number is judged by value, so a stored 0.00 is blank; other types are blank when only trailing
// blanks are stored. `field` must be a valid index.
bool isBlankField(const table::Table& table, int field) {
    switch (table.fields()[size_t(field)].type) {
        case table::FieldType::Numeric:
            return table.getNumber(field).isZero();
        default:
            return text::trimRight(table.raw(field)).empty();
    }
}

// The table must be open for writing if blank keys may occur.
Status purgeBlankKeys(table::Table& table, std::string_view keyField) {
    const int key = table.fieldIndex(keyField);
    if (key < 0)
        return Status::error(table.path().string() + ": the table has no field " +
                             std::string(keyField));
    bool any = false;
    for (uint32_t recno = 1; recno <= table.recordCount(); ++recno) {
        if (!table.go(recno) || !text::trimRight(table.raw(key)).empty()) continue;
        if (Status s = table.deleteCurrent(); !s) return s;
        any = true;
    }
    // Packing waits for the end of the walk, because removing rows shifts the record numbers the
    // loop counts through.
    return any ? table.pack() : Status::ok();
}

// Names are not checked for repeats, so setting a field twice lists it twice; callers set each
// field once.
void RowUpdate::set(std::string_view field, std::string_view storedBytes) {
    m_values.names.emplace_back(field);
    m_values.values.emplace_back(storedBytes);
}

void RowUpdate::set(std::string_view field, text::Decimal value) {
    set(field, value.toFixed(text::Decimal::kScale));
}

// A field the source lacks is set to empty bytes instead of raising an error.
void RowUpdate::copy(std::string_view field, const table::Table& source) {
    const int index = source.fieldIndex(field);
    set(field, index < 0 ? std::string_view() : source.raw(index));
}

std::string keyOf(const table::Table& table, int field) {
    return text::trimRight(table.raw(field));
}

}  // namespace quvel::shell
