// The bulk print of stock notes, In_phieunhap and In_phieuxuat: every receipt (NLNK) or issue
// note (NLXK) of the working month whose number lies in the range chosen with khoang_so1, one
// after another in the work table DLPNK or DLPXK and shown once through the layout phieunhap_n
// or phieuxuat_n of DREPORT_giavon in preview (each note on a page of its own; printing is from
// the preview). Each note prints as the single note's print lays it out (stock/note_print.h):
// its lines, the filler rows up to BienChung's sdpnx, and its total in words, here on every row
// of the note. Bounds typed without their leading zeros mean the four-digit numbers.
#pragma once

#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "shell/program_host.h"
#include "stock/note_side.h"

namespace quvel::stock {

// The rows of the work table for `lines`, the note lines to print in any order: note after note
// in number order, within a note its lines by date (year, month, day), then line number, then as
// stored. A line row carries stt from 1 in that order, the line's number, date, item, figures
// and header; the note's filler rows carry the stt after its last line, its number and the date
// of its first line, and on the receipt side that line's header (blank on the issue side).
// Every row carries the note's words (tienchu1, tienchu2). `sdpnx` is the form's item rows.
std::vector<table::RowValues> bulkNoteRows(NoteSide side, std::vector<table::RowValues> lines,
                                           int sdpnx);

// The lines of `lines` (the month's receipt or issue table) numbered from `from` to `to`, both
// four-character texts, compared as text. `lines` keeps its current row.
std::vector<table::RowValues> linesInRange(table::Table& lines, const std::string& from,
                                           const std::string& to);

// The program of the side. Cancel or a blank bound ends it quietly; a range without notes says
// "Khoâng coù phieáu thoûa ñieàu kieän". Every failure is shown and returned.
Status printNoteRange(const shell::ProgramHost& host, NoteSide side);

// Registers In_phieunhap and In_phieuxuat with their dialog's fields (sophieu1, sophieu2).
// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerNoteBulkPrintPrograms(shell::ProgramHost& host);

}  // namespace quvel::stock
