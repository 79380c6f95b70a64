// The yes/no cells of a workbook's first worksheet, which FreeXL reads as the integers 0 and 1:
// the BOOLERR records (type 0x0205: row, column, XF, value, 0 for yes/no or 1 for an error code)
// of the substream that the first BOUNDSHEET record (0x0085: the substream's offset, visibility,
// sheet type 0 for a worksheet) points to, up to its EOF (0x000A). A record that runs past the
// stream ends the walk.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

namespace quvel::sheet {

enum class BoolErrKind { Boolean, Error };

// (row, column) -> what the cell holds.
using BoolErrCells = std::map<std::pair<uint32_t, uint32_t>, BoolErrKind>;

BoolErrCells boolErrCells(std::string_view workbookStream);

}  // namespace quvel::sheet
