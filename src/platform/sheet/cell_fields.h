// How a workbook cell goes into a table field, for every program that loads a table from a
// workbook (a row's cells by column position, the first into the first field):
//
//   - text field (C): a text cell that is VNI bytes read as Windows-1252 characters (a workbook
//     typed with a VNI font: every character a Windows-1252 one, something no Vietnamese word
//     has when read as Unicode, nothing of the kind when read as VNI) is taken byte for byte;
//     any other text is Unicode and is encoded to VNI, refused when a character has no VNI form. A number
//     gives its shortest decimal text ("100", "1.5"), a date dd/mm/yyyy. Trailing blanks go;
//     longer than the field is refused, never cut.
//   - numeric field (N): a number cell from its shortest decimal text, or a text cell that is a
//     plain decimal number, rounded half away from zero to the field's decimals, exactly (no
//     binary arithmetic); refused when it has more digits than the field holds or is no number.
//   - yes/no field (L): a yes/no cell, the number 1 or 0, or the text C or K (also 1 or 0).
//   - date field (D): a date cell.
//   - an empty cell gives the field's blank value (blanks, zero, no, the blank date).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/sheet/sheet_cell.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"

namespace quvel::sheet {

// The field's stored text for the cell (the bytes form Table::replace takes: VNI bytes, digits
// with the field's decimals, T or F, YYYYMMDD), or why it does not fit.
Result<std::string> cellFieldBytes(const SheetCell& cell, const table::FieldDef& field);

// The column's letters: A for the first, AA after Z.
std::string columnName(size_t column);

// The row's cells into `fields` by column position (a cell missing at the row's end is empty,
// cells beyond the last field are not read), or the first cell that does not fit, named as
// "LABEL, row N, column C: why" with `row` counted from 0 and shown from 1.
Result<table::RowValues> rowFieldValues(const SheetRow& cells,
                                        const std::vector<table::FieldDef>& fields,
                                        const std::string& label, size_t row);

}  // namespace quvel::sheet
