// The print of one stock note (F12 of the receipt and issue lists): the work tables ND11_GV (the
// header row: the note's date as day, month and year, its first line's header, the total and the
// total in words) and ND1_GV (its lines in the list's order, then filler rows that strike through
// the rows the paper form leaves blank: "----", then 2 x i blanks and a backslash), and the
// note's layout of DREPORT_giavon over them, in preview only: printing is from the preview.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "platform/table/table.h"
#include "shell/session.h"
#include "stock/note_side.h"

namespace quvel::stock {

struct PrintedNote {
    table::RowValues header;             // the ND11_GV row
    std::vector<table::RowValues> rows;  // the ND1_GV rows, fillers included
    // Whether the lines whose quantity plus unit cost is not 0 are more than the form's rows.
    bool tooManyRows = false;
};

// The rows of the printed note made of `lines`, the stored rows of one note in the list's order
// (line number, then date); the first gives the header. `sdpnx` is the number of item rows the
// paper form has.
// Requires: !lines.empty().
PrintedNote printedNote(NoteSide side, const std::vector<table::RowValues>& lines, int sdpnx);

// The lines of note `sophieu` of `lines` (the month's receipt or issue table) in the list's order:
// line number, then date, then as stored.
std::vector<table::RowValues> noteLines(table::Table& lines, std::string_view sophieu);

// Prints note `sophieu` of the month's open `lines`: the note while the print is made, the rows
// above written into ND11_GV and ND1_GV of the data folder, the message when the note has more
// rows than BienChung's sdpnx (printing goes on), then the preview. A note without lines prints
// nothing. `lines` keeps its current row.
Status printNote(NoteSide side, table::Table& lines, std::string_view sophieu,
                 const shell::Session& session, Prompter& prompter, report::ReportService& reports,
                 const report::ShowOptions& options = {report::ShowMode::PreviewOnly});

}  // namespace quvel::stock
