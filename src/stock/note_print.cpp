#include "stock/note_print.h"

#include <algorithm>

#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/report/table_row_source.h"
#include "platform/table/row_value.h"
#include "platform/text/compare.h"
#include "shell/print_words.h"
#include "shell/printed_date.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"
#include "stock/kept_row.h"
#include "stock/note_lines.h"

namespace quvel::stock {

namespace {

using text::Decimal;

using table::storedValue;

Decimal numberOf(const table::RowValues& row, std::string_view name) {
    return Decimal::parse(storedValue(row, name)).value_or(Decimal());
}

const std::vector<std::string> kLineFields{"stt",     "masp",   "tensp",    "dvt",
                                           "soluong", "dongia", "thanhtien"};

table::RowValues fillerRow(int position) {
    ledger::RowWrite row;
    row.text("tensp", position == 1 ? std::string("----") : std::string(2 * position, ' ') + "\\");
    return row.values();
}

// A line's place in the notes' list order.
std::string listKey(const table::RowValues& line) {
    std::string key;
    for (const std::string& field : noteListFields()) key += storedValue(line, field);
    return key;
}

// Empties the work table `layout.stem` of the data folder and writes `rows` into it.
Status refill(const shell::Session& session, const table::RecordLayout& layout,
              const std::vector<table::RowValues>& rows) {
    auto opened = table::openOrCreate(session.ddata1, layout, table::OpenMode::ReadWrite);
    if (!opened) return opened.status();
    if (Status s = shell::refillWorkTable(**opened, rows); !s) return s;
    return (*opened)->close();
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
        total += numberOf(line, "thanhtien");
        if (!(numberOf(line, "soluong") + numberOf(line, "dongia")).isZero()) ++counted;
    }
    note.tooManyRows = counted > sdpnx;
    for (int filler = 1; int(lines.size()) + filler <= sdpnx; ++filler)
        note.rows.push_back(fillerRow(filler));

    ledger::RowWrite header;
    const shell::PrintedDate date =
        shell::printedDate(Date::fromStored(storedValue(first, "ngay")).value_or(Date()));
    header.text("ngay", date.day).text("thang", date.month).text("nam", date.year);
    for (const std::string& field : info.printedHeader) header.text(field, storedValue(first, field));
    const shell::AmountWords words = shell::amountWords(total, shell::kStockNoteCut);
    header.number("tongcong", total).text("tienchu1", words.first).text("tienchu2", words.second);
    note.header = header.values();
    return note;
}

std::vector<table::RowValues> noteLines(table::Table& lines, std::string_view sophieu) {
    const int field = lines.fieldIndex("sophieu");
    std::vector<table::RowValues> found;
    {
        const KeptRow kept(lines);
        for (uint32_t recno = 1; recno <= lines.recordCount(); ++recno)
            if (lines.go(recno) && lines.raw(field) == sophieu) found.push_back(lines.row());
    }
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
    if (note.empty()) return Status::ok();
    auto sdpnxText = shell::readSettingText(session.ddata1, "sdpnx");
    if (!sdpnxText) return sdpnxText.status();
    const int sdpnx = int(Decimal::parse(*sdpnxText).value_or(Decimal()).wholePart());

    const PrintedNote printed = printedNote(side, note, sdpnx);
    if (Status s = refill(session, data::stockNoteHeaderLayout(), {printed.header}); !s) return s;
    if (Status s = refill(session, data::stockNoteLinesLayout(), printed.rows); !s) return s;
    if (printed.tooManyRows)
        prompter.ThongBao(info.tooLong + (sdpnx < 10 ? " " : "") + std::to_string(sdpnx));

    auto body = table::Table::open(table::resolveTableFile(session.ddata1, "ND1_GV.DBF"),
                                   &data::stockNoteLinesLayout());
    if (!body) return body.status();
    auto head = table::Table::open(table::resolveTableFile(session.ddata1, "ND11_GV.DBF"),
                                   &data::stockNoteHeaderLayout());
    if (!head) return head.status();
    (*head)->goTop();
    report::ShowOptions shown = options;
    shown.parameters = shell::rowParameters(**head, shell::companyParameters(session), "nd11_");
    report::TableRowSource rows(**body);
    return reports.show(session.drepo_giavon, info.layout, rows, shown);
}

}  // namespace quvel::stock
