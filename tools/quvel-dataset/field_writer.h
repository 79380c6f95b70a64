// Writing the values of the text sources into table rows. A source gives every value as UTF-8
// text; a character field stores it in VNI unless its column says otherwise ("bar:tcvn3",
// "code:ascii"), a number field stores the decimal it spells, a date field takes dd/mm/yyyy and
// a logical field T or F. A value that the field cannot hold is refused, never cut.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"
#include "platform/text/codec.h"
#include "quvel-dataset/tsv_source.h"

namespace quvel::dataset {

// `utf8` as the field `field` of the layout of `stem` stores it in VNI; a text that does not fit
// is refused, the message naming the table, the field and the text.
Result<std::string> storedText(std::string_view stem, std::string_view field,
                               std::string_view utf8);

// Writes one value into the current row of `table`. The message of a failure names the field.
Status writeValue(table::Table& table, const table::FieldDef& field, std::string_view utf8,
                  text::Code code = text::Code::Vni);

// The same for the field of `layout` named `fieldName`.
Status writeValue(table::Table& table, const table::RecordLayout& layout,
                  std::string_view fieldName, std::string_view utf8,
                  text::Code code = text::Code::Vni);

// Appends a row with every number field set to 0 (the rest blank); it becomes current.
Status appendZeroedRow(table::Table& table, const table::RecordLayout& layout);

// Appends one row per row of `source`, whose header names fields of `layout`.
Status appendRows(table::Table& table, const table::RecordLayout& layout, const TsvSource& source);

// Writes the (field, value) rows of `source` into the current row of `table`.
Status writeFieldValues(table::Table& table, const table::RecordLayout& layout,
                        const TsvSource& source);

}  // namespace quvel::dataset
