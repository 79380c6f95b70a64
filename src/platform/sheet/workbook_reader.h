// The spreadsheet reader: the first worksheet of an .xls workbook (BIFF 5 to 8, as FreeXL reads
// them), with its typed cells. The reader reads the compound file itself (compound_file.h) and
// finds the `Workbook` (BIFF8) or `Book` (BIFF5) stream. A stream under the header's cutoff lies
// in the mini-stream, which FreeXL does not read reliably (it fails, or finds no worksheet when
// other small streams come first): such a stream is taken out and written as the only stream of
// a private temporary file in regular sectors (single_stream_file.h), which FreeXL reads; a
// larger one is read by FreeXL from the file itself. A file over the size limit, a sheet over
// the row or column limit, a damaged chain, an .xlsx or any other file are errors that name the
// file; nothing in the file is trusted before it is checked.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/base/status.h"
#include "platform/sheet/sheet_cell.h"

namespace quvel::sheet {

struct SheetLimits {
    uint64_t maxFileBytes = 16u << 20;  // 16 MiB
    uint32_t maxRows = 65536;
    uint32_t maxColumns = 256;
};

Result<Worksheet> readFirstWorksheet(const std::filesystem::path& file, SheetLimits limits = {});

}  // namespace quvel::sheet
