// capnhat_xls, the pay-line import: the working month's pay lines LG replaced by the rows of the
// workbook bangluong.xls in the data folder. The first worksheet's first row is a heading; every
// later row whose employee code cell is not empty is one pay line, its cells taken by column
// position into the fields of the staging table bangluong (LG's fields in LG's order), each by
// the workbook cells' rule (platform/sheet/cell_fields.h). After the question, the whole
// workbook is read and checked before anything changes: a missing or unreadable workbook, a
// sheet without pay lines or a cell that does not fit its field is refused, naming the file (and
// the row and column), and the month's lines stay. bangluong and LG are then rewritten in one
// staged step, all or nothing, and only then does the closing note show. The lines are taken as
// they stand: nothing is recomputed and the codes are not checked against NV.
#pragma once

#include <filesystem>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// The pay lines of the workbook `file`, in sheet order, as rows of bangluong.
Result<std::vector<table::RowValues>> readPayLineWorkbook(const std::filesystem::path& file);

// bangluong and the month's LG (`payLinesFile`) of `dataFolder` both made of `rows`, in one
// staged commit.
Status replacePayLines(const std::filesystem::path& dataFolder,
                       const std::filesystem::path& payLinesFile,
                       const std::vector<table::RowValues>& rows);

// The program.
Status capnhat_xls(const shell::ProgramHost& host);

}  // namespace quvel::payroll
