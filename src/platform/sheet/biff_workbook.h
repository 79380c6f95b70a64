// The first worksheet of a BIFF5 or BIFF8 workbook stream (the `Book` or `Workbook` stream of an
// .xls compound file), read by walking its records once, each checked against its length and
// the stream's end before it is used.
//
// The stream opens with the globals: BOF (0x0809: version 0x0500 BIFF5, 0x0600 BIFF8; kind
// 0x0005), then among others FILEPASS (0x002F, a password: refused), CODEPAGE (0x0042), DATEMODE
// (0x0022: 1 for dates counted from 1904), FORMAT (0x041E: index, format text), XF (0x00E0, in
// order: their format index at byte 2), SST (0x00FC: the shared strings, with CONTINUE) and
// BOUNDSHEET (0x0085: offset of the sheet's BOF in the stream, visibility, type 0 for a
// worksheet, name), up to EOF (0x000A). The first worksheet's substream then gives its cells
// (row, column and XF first in each): NUMBER (0x0203), RK (0x027E), MULRK (0x00BD), LABEL
// (0x0204), RSTRING (0x00D6), LABELSST (0x00FD), BOOLERR (0x0205: yes/no, or an error code, which
// is no stored value and reads as an empty cell), FORMULA (0x0006: the result kept with it, a
// text one in the STRING record 0x0207 after it), up to its own EOF; a chart inside it (BOF ..
// EOF) is stepped over. A number whose XF's format shows a date is a date; a time of day alone
// reads as the text HH:MM:SS.
//
// The sheet's declared dimensions are not trusted: its rows run to the last row with a cell
// (formatted empty cells, BLANK 0x0201 and MULBLANK 0x00BE, count, as their writer counts them)
// and are as wide as the widest row. Memory stays bounded by the stream and the limits: the cells
// that exist are kept, and the grid of the result is made only after its rows, columns, cells
// and text are known to be within the limits.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "platform/sheet/sheet_cell.h"
#include "platform/sheet/sheet_limits.h"

namespace quvel::sheet {

// `label` names the file in every message.
Result<Worksheet> readBiffWorksheet(std::string_view stream, const std::string& label,
                                    const SheetLimits& limits);

}  // namespace quvel::sheet
