// The spreadsheet reader: the first worksheet of an .xls workbook (BIFF5 or BIFF8) with its
// typed cells. The reader reads the compound file (compound_file.h), finds the `Workbook`
// (BIFF8) or `Book` (BIFF5) stream wherever it lies (regular sectors or the mini-stream) and
// walks its records (biff_workbook.h). A file over the size limit, a sheet over the limits, a
// damaged chain or record, a password, an .xlsx or any other file are errors that name the file;
// nothing in the file is trusted before it is checked, and no workbook makes the reader take
// more memory than the file's size and the limits allow.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/sheet/sheet_cell.h"
#include "platform/sheet/sheet_limits.h"

namespace quvel::sheet {

Result<Worksheet> readFirstWorksheet(const std::filesystem::path& file, SheetLimits limits = {});

// The same over the file's bytes; `label` names the file in every message.
Result<Worksheet> readFirstWorksheet(std::string_view bytes, const std::string& label,
                                     const SheetLimits& limits = {});

}  // namespace quvel::sheet
