/*
 * Converts UTF-8 text into typed field values and puts them into table rows. For a whole source,
 * the header cells are first resolved to fields and text codes; then a zeroed row is appended for
 * each source row, and its filled cells go through writeValue, which converts by field type and
 * writes to the current row. A failure comes back as a Status and stops the work there; what was
 * written before it stays in the table, as nothing here undoes it.
 */
#include "quvel-dataset/field_writer.h"

#include <optional>
#include <string>
#include <vector>

#include "data/layout_registry.h"
#include "platform/base/date.h"
#include "platform/text/decimal.h"

namespace quvel::dataset {

Result<std::string> storedText(std::string_view stem, std::string_view field,
                               std::string_view utf8) {
    const table::RecordLayout* layout = data::findLayout(stem);
    const table::FieldDef* def = layout ? layout->field(field) : nullptr;
    if (!def) return Status::error(std::string(stem) + " has no field " + std::string(field));
    auto bytes = text::encodeForField(text::Code::Vni, utf8, def->width);
    if (!bytes)
        return Status::error(std::string(stem) + "." + std::string(field) + " \"" +
                             std::string(utf8) + "\": " + bytes.message());
    return bytes;
}

namespace {

// resolveColumn returns a Column only with `field` set, so the writers dereference it without a
// check.
struct Column {
    const table::FieldDef* field = nullptr;
    text::Code code = text::Code::Vni;
};

// `where` begins the message of a failure ("goods_groups.tsv: ").
Result<Column> resolveColumn(const table::RecordLayout& layout, std::string_view spec,
                             const std::string& where) {
    Column column;
    std::string_view name = spec;
    // The first colon splits the spec: "bar:tcvn3" gives the name "bar" and the code "tcvn3",
    // while a plain "bar" keeps VNI. Codes match exactly in lower case, so "bar:VNI" and "bar:"
    // are both refused.
    if (const size_t colon = spec.find(':'); colon != std::string_view::npos) {
        name = spec.substr(0, colon);
        const std::string_view code = spec.substr(colon + 1);
        if (code == "vni")
            column.code = text::Code::Vni;
        else if (code == "tcvn3")
            column.code = text::Code::Tcvn3;
        else if (code == "ascii")
            column.code = text::Code::Ascii;
        else
            return Status::error(where + "unknown text code \"" + std::string(code) +
                                 "\" in column " + std::string(spec));
    }
    column.field = layout.field(name);
    if (!column.field)
        return Status::error(where + "the table " + layout.stem + " has no field " +
                             std::string(name));
    return column;
}

// "05/03/2007" -> 5 March 2007.
std::optional<Date> parseShownDate(std::string_view text) {
    // Checking the length and both slashes first keeps the fixed offsets below in range;
    // "5/3/2007", with 8 characters, is refused here.
    if (text.size() != 10 || text[2] != '/' || text[5] != '/') return std::nullopt;
    auto digits = [&](size_t from, size_t count) {
        int value = 0;
        for (size_t i = from; i < from + count; ++i) {
            // A non-digit makes the whole part -1, so "0x/03/2007" reaches Date::isValid with day
            // -1 instead of a half-read number.
            if (text[i] < '0' || text[i] > '9') return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int day = digits(0, 2), month = digits(3, 2), year = digits(6, 4);
    if (!Date::isValid(year, month, day)) return std::nullopt;
    return Date(year, month, day);
}

Status failed(const table::FieldDef& field, std::string_view value, const std::string& why) {
    return Status::error(field.name + " \"" + std::string(value) + "\": " + why);
}

}  // namespace

Status writeValue(table::Table& table, const table::FieldDef& field, std::string_view utf8,
                  text::Code code) {
    Status written;
    switch (field.type) {
        case table::FieldType::Character:
        case table::FieldType::Memo: {
            // Only a character field has a width to keep to; a memo is encoded at whatever length
            // the text has.
            auto stored = field.type == table::FieldType::Character
                              ? text::encodeForField(code, utf8, field.width)
                              : text::encode(code, utf8);
            if (!stored) return failed(field, utf8, stored.message());
            written = table.replace(field.name, std::string_view(*stored));
            break;
        }
        case table::FieldType::Numeric: {
            const auto number = text::Decimal::parse(utf8);
            if (!number) return failed(field, utf8, "not a number");
            written = table.replace(field.name, *number);
            break;
        }
        case table::FieldType::Date: {
            const auto date = parseShownDate(utf8);
            if (!date) return failed(field, utf8, "not a date dd/mm/yyyy");
            written = table.replace(field.name, *date);
            break;
        }
        case table::FieldType::Logical:
            // An exact match: "t", "1" and an empty text are refused instead of being read as
            // false.
            if (utf8 != "T" && utf8 != "F") return failed(field, utf8, "not T or F");
            written = table.replace(field.name, utf8 == "T");
            break;
        case table::FieldType::Picture:
            return failed(field, utf8, "a picture cannot come from a text source");
    }
    if (!written) return failed(field, utf8, written.message());
    return Status::ok();
}

Status writeValue(table::Table& table, const table::RecordLayout& layout,
                  std::string_view fieldName, std::string_view utf8, text::Code code) {
    const auto* field = layout.field(fieldName);
    if (!field)
        return Status::error("the table " + layout.stem + " has no field " +
                             std::string(fieldName));
    return writeValue(table, *field, utf8, code);
}

Status appendZeroedRow(table::Table& table, const table::RecordLayout& layout) {
    if (auto status = table.append(); !status) return status;
    // Numbers start at 0 so that a numeric cell appendRows skips as empty still ends up with a
    // value.
    for (const auto& field : layout.fields)
        if (field.type == table::FieldType::Numeric)
            if (auto status = table.replace(field.name, text::Decimal(0)); !status) return status;
    return Status::ok();
}

Status appendRows(table::Table& table, const table::RecordLayout& layout, const TsvSource& source) {
    const std::string where = source.file().filename().string() + ": ";
    // The whole header is resolved before the first append, so an unknown field or code is refused
    // while the table is still unchanged.
    std::vector<Column> columns;
    for (const auto& spec : source.header()) {
        auto column = resolveColumn(layout, spec, where);
        if (!column) return column.status();
        columns.push_back(*column);
    }
    for (const auto& row : source.rows()) {
        if (auto status = appendZeroedRow(table, layout); !status)
            return Status::error(source.where(row) + status.message());
        for (size_t i = 0; i < columns.size(); ++i) {
            // An empty cell keeps what appendZeroedRow left. Without this skip an empty date or
            // logical cell would be refused by writeValue. cells[i] pairs with columns[i], so a
            // row needs a cell for every header column.
            if (row.cells[i].empty()) continue;
            if (auto status = writeValue(table, *columns[i].field, row.cells[i], columns[i].code);
                !status)
                return Status::error(source.where(row) + status.message());
        }
    }
    return Status::ok();
}

Status writeFieldValues(table::Table& table, const table::RecordLayout& layout,
                        const TsvSource& source) {
    const int fieldColumn = source.column("field");
    const int valueColumn = source.column("value");
    if (fieldColumn < 0 || valueColumn < 0)
        return Status::error(source.file().filename().string() +
                             ": the header must name the columns field and value");
    for (const auto& row : source.rows()) {
        // Here the field name comes from a cell, not the header, so it is resolved row by row and
        // may carry its own code, as in "bar:tcvn3".
        auto column = resolveColumn(layout, row.cells[fieldColumn], source.where(row));
        if (!column) return column.status();
        // Unlike in appendRows, an empty value is not skipped: it is passed on, and a date or
        // logical field refuses it.
        if (auto status = writeValue(table, *column->field, row.cells[valueColumn], column->code);
            !status)
            return Status::error(source.where(row) + status.message());
    }
    return Status::ok();
}

}  // namespace quvel::dataset
