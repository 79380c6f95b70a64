// What the printed stock notes and goods invoices share: their lines, the date boxes, the filler
// rows that strike through the item rows the paper form leaves empty ("----", then 2 x i blanks and
// a backslash, a diagonal down the empty rows), the total in words in the form's two pieces, and
// the print itself: the two work tables refilled and the layout shown over them.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "ledger/row_write.h"
#include "platform/base/status.h"
#include "platform/report/report_service.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "shell/print_words.h"
#include "shell/session.h"

namespace quvel::stock {

// The rows of `lines` (a note's or an invoice's line table) whose internal number sophieu is
// `sophieu`, as stored; `lines` keeps its current row.
std::vector<table::RowValues> rowsOfNumber(table::Table& lines, std::string_view sophieu);

// The header row's date boxes ngay, thang and nam ("07", "03", "2024") from `row`'s date ngay.
void writePrintedDate(ledger::RowWrite& header, const table::RowValues& row);

// Appends `count` filler rows (none when `count` is 0 or less), each carrying only `tensp`.
void appendFillerRows(std::vector<table::RowValues>& rows, int count);

// tienchu of `total` and "ñoàng": whole when under 75 characters, else cut after the first
// blank among characters 68 to 74.
shell::AmountWords formWords(text::Decimal total);

// The item rows of the paper form, as BienChung's field `setting` (sdpnx, sodong_hd) says.
Result<int> formRows(const std::filesystem::path& dataFolder, std::string_view setting);

// The work tables of one printed form, in the data folder: one header row, the body's rows.
struct PrintedForm {
    const table::RecordLayout& headerLayout;
    const table::RecordLayout& bodyLayout;
};

// Empties both work tables and writes `header` and `rows` into them.
Status writePrintedForm(const std::filesystem::path& dataFolder, const PrintedForm& form,
                        const table::RowValues& header, const std::vector<table::RowValues>& rows);

// Shows `layout` of `reportFolder` over the body table, the header row given as parameters
// "nd11_" + field beside the company's.
Status showPrintedForm(const shell::Session& session, const PrintedForm& form,
                       const std::filesystem::path& reportFolder, std::string_view layout,
                       report::ReportService& reports, const report::ShowOptions& options);

}  // namespace quvel::stock
