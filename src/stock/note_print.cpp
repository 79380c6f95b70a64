/*
 * Turns the stored lines of one note into a header row and item rows, writes them to the work
 * tables and shows the layout over them. printNote drives the path: noteLines collects and sorts,
 * printedNote computes without touching a table, and writePrintedForm must succeed before the form
 * is shown.
 */
#include "stock/note_print.h"

#include <algorithm>

#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/table/row_value.h"
#include "platform/text/compare.h"
#include "stock/note_lines.h"
#include "stock/printed_form.h"

namespace quvel::stock {

namespace {

using text::Decimal;

using table::numberValue;
using table::storedValue;

const std::vector<std::string> kLineFields{"stt",     "masp",   "tensp",    "dvt",
                                           "soluong", "dongia", "thanhtien"};

// A line's place in the notes' list order.
std::string listKey(const table::RowValues& line) {
    // The stored values are joined without separators, which compares correctly because a field
    // has the same stored width in each row.
    std::string key;
    for (const std::string& field : noteListFields()) key += storedValue(line, field);
    return key;
}

}  // namespace

PrintedNote printedNote(NoteSide side, const std::vector<table::RowValues>& lines, int sdpnx) {
    const NoteSideInfo& info = noteSide(side);
    const table::RowValues& first = lines.front();
    PrintedNote note;
    Decimal total;
    int counted = 0;
    for (const table::RowValues& line : lines) {
        ledger::RowWrite row;
        for (const std::string& field : kLineFields) row.text(field, storedValue(line, field));
        note.rows.push_back(row.values());
        // The total takes in each line's thanhtien, including lines left out of the count below.
        total += numberValue(line, "thanhtien");
        // With sdpnx 10 and 12 lines, 3 of them with neither quantity nor unit cost, counted is 9
        // and no warning follows, though all 12 rows are passed on.
        if (!(numberValue(line, "soluong") + numberValue(line, "dongia")).isZero()) ++counted;
    }
    note.tooManyRows = counted > sdpnx;
    // The difference is the number of free rows: 7 lines on a form of 10 ask for 3 fillers. It
    // drops to zero or below once the lines fill the form.
    appendFillerRows(note.rows, sdpnx - int(lines.size()));

    ledger::RowWrite header;
    writePrintedDate(header, first);
    for (const std::string& field : info.printedHeader)
        header.text(field, storedValue(first, field));
    const shell::AmountWords words = formWords(total);
    header.number("tongcong", total).text("tienchu1", words.first).text("tienchu2", words.second);
    note.header = header.values();
    return note;
}

std::vector<table::RowValues> noteLines(table::Table& lines, std::string_view sophieu) {
    std::vector<table::RowValues> found = rowsOfNumber(lines, sophieu);
    // The sort must be stable so that lines with equal number and date keep their stored order.
    std::stable_sort(found.begin(), found.end(),
                     [](const table::RowValues& a, const table::RowValues& b) {
                         return listKey(a) < listKey(b);
                     });
    return found;
}

Status printNote(NoteSide side, table::Table& lines, std::string_view sophieu,
                 const shell::Session& session, Prompter& prompter, report::ReportService& reports,
                 const report::ShowOptions& options) {
    const NoteSideInfo& info = noteSide(side);
    prompter.ThongBao1(info.printing + std::string(sophieu));
    const std::vector<table::RowValues> note = noteLines(lines, sophieu);
    // Returning here leaves the work tables untouched and keeps printedNote from reading the first
    // line of an empty list.
    if (note.empty()) return Status::ok();
    const Result<int> rows = formRows(session.ddata1, "sdpnx");
    if (!rows) return rows.status();
    const int sdpnx = *rows;

    const PrintedNote printed = printedNote(side, note, sdpnx);
    const PrintedForm form{data::stockNoteHeaderLayout(), data::stockNoteLinesLayout()};
    if (Status s = writePrintedForm(session.ddata1, form, printed.header, printed.rows); !s)
        return s;
    if (printed.tooManyRows)
        prompter.ThongBao(info.tooLong + (sdpnx < 10 ? " " : "") + std::to_string(sdpnx));
    return showPrintedForm(session, form, session.drepo_giavon, info.layout, reports, options);
}

}  // namespace quvel::stock
