/*
 * Prints the receipt or issue notes of a number range as one report. printNoteRange asks for the
 * range, linesInRange copies the matching lines, bulkNoteRows sorts them and cuts them into notes,
 * and appendNote turns each note into report rows, which go to the report with a work table. What
 * differs between receipts and issues lies in bulkSide, so both sides take the same path.
 */
#include "stock/note_bulk_print.h"

#include <algorithm>
#include <memory>

#include "data/period.h"
#include "data/stock_note_print_tables.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/table/row_value.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/kept_row.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_run.h"
#include "shell/reports/range_settings.h"
#include "shell/reports/report_run.h"
#include "shell/voucher_number_bound.h"
#include "stock/note_number_dialogs.h"
#include "stock/note_print.h"

namespace quvel::stock {

namespace {

using table::storedValue;

struct BulkSide {
    std::string_view program;
    std::string_view layout;
    const table::RecordLayout& (*work)();
    const table::RecordLayout& (*lines)();
    std::vector<std::string> header;  // the header fields every line row copies
    // Whether the rows after a note's last line repeat the header fields: they do for receipts and
    // stay blank for issues.
    bool fillersCarryHeader;
};

const BulkSide& bulkSide(NoteSide side) {
    static const BulkSide receipts{
        "In_phieunhap",
        "phieunhap_n",
        &data::bulkReceiptNotesLayout,
        &data::stockReceiptLineLayout,
        {"nguoigiao", "cua", "taikho", "no", "co", "loaict", "soct", "ngayct", "diadiem"},
        true};
    static const BulkSide issues{
        "In_phieuxuat",
        "phieuxuat_n",
        &data::bulkIssueNotesLayout,
        &data::stockIssueLineLayout,
        {"nguoinhan", "bophan", "taikho", "no", "co", "diadiem", "lydoxuat"},
        false};
    return side == NoteSide::Receipt ? receipts : issues;
}

// Enough for line numbers up to 9999; a longer one is appended uncut.
constexpr size_t kLineNumberWidth = 4;

// A line's place in the print: number, date (stored year first), line number (right-aligned).
std::string printKey(const table::RowValues& line) {
    std::string key = text::padRight(storedValue(line, "sophieu"), kNoteNumberWidth);
    key += text::padRight(storedValue(line, "ngay"), 8);
    const std::string stt = text::trimmed(storedValue(line, "stt"));
    if (stt.size() < kLineNumberWidth) key.append(kLineNumberWidth - stt.size(), ' ');
    return key + stt;
}

const std::vector<std::string> kLineFields{"masp",    "tensp",  "dvt",
                                           "soluong", "dongia", "thanhtien"};

// The rows of one note, its lines in print order.
void appendNote(const BulkSide& bulk, NoteSide side, const std::vector<table::RowValues>& note,
                int sdpnx, std::vector<table::RowValues>& rows) {
    const PrintedNote printed = printedNote(side, note, sdpnx);
    // The note must have at least one line; bulkNoteRows calls this only after adding one.
    const table::RowValues& first = note.front();
    const std::string_view sophieu = storedValue(first, "sophieu");
    // These are views into `printed`, which must stay alive until the loop ends.
    const std::string_view tienchu1 = storedValue(printed.header, "tienchu1");
    const std::string_view tienchu2 = storedValue(printed.header, "tienchu2");
    for (size_t i = 0; i < printed.rows.size(); ++i) {
        // The printed rows begin with the note's lines in the same order; those past note.size()
        // are fillers and take their date and any header from the first line.
        const bool isLine = i < note.size();
        const table::RowValues& source = isLine ? note[i] : first;
        ledger::RowWrite row;
        // Lines are numbered afresh from 1, whatever stt they were stored with, and the fillers
        // share the next number: 3 lines in 5 printed rows give 1, 2, 3, 4, 4.
        row.number("stt", text::Decimal(static_cast<long long>(isLine ? i + 1 : note.size() + 1)));
        row.text("sophieu", sophieu).text("ngay", storedValue(source, "ngay"));
        for (const std::string& field : kLineFields)
            row.text(field, storedValue(printed.rows[i], field));
        // Every row names the same fields, blank where the row has nothing.
        const bool withHeader = isLine || bulk.fillersCarryHeader;
        for (const std::string& field : bulk.header)
            row.text(field, withHeader ? storedValue(source, field) : std::string_view());
        row.text("tienchu1", tienchu1).text("tienchu2", tienchu2);
        rows.push_back(row.values());
    }
}

}  // namespace

std::vector<table::RowValues> bulkNoteRows(NoteSide side, std::vector<table::RowValues> lines,
                                           int sdpnx) {
    const BulkSide& bulk = bulkSide(side);
    // Pairs of key and index are sorted in place of the lines, so each key is built once and the
    // rows themselves are not shifted about.
    std::vector<std::pair<std::string, size_t>> order;
    order.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) order.emplace_back(printKey(lines[i]), i);
    // Stable, so lines with equal keys stay in the order they were given.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    std::vector<table::RowValues> rows;
    // A negative sdpnx cast to size_t would ask for a huge reserve, hence the max with 0.
    rows.reserve(lines.size() + size_t(std::max(sdpnx, 0)));
    std::vector<table::RowValues> note;
    for (size_t at = 0; at < order.size(); ++at) {
        // Moving is sound because each index occurs once in `order` and the keys are already
        // built.
        note.push_back(std::move(lines[order[at].second]));
        // Only the number part of the key is compared, so lines of one number with different dates
        // still form one note. The end test comes first and keeps at + 1 within bounds.
        const bool last = at + 1 == order.size() ||
                          order[at + 1].first.compare(0, kNoteNumberWidth, order[at].first, 0,
                                                      kNoteNumberWidth) != 0;
        if (!last) continue;
        appendNote(bulk, side, note, sdpnx, rows);
        note.clear();
    }
    return rows;
}

std::vector<table::RowValues> linesInRange(table::Table& lines, const std::string& from,
                                           const std::string& to) {
    const int field = lines.fieldIndex("sophieu");
    std::vector<table::RowValues> found;
    const shell::KeptRow kept(lines);
    for (uint32_t recno = 1; recno <= lines.recordCount(); ++recno) {
        if (!lines.go(recno)) continue;
        const std::string_view number = lines.raw(field);
        // Stored bytes are compared with both ends included, so the bounds must have the stored
        // form, which printNoteRange gets from voucherNumberBound. If `from` sorts after `to`,
        // nothing is found.
        if (from <= number && number <= to) found.push_back(lines.row());
    }
    return found;
}

Status printNoteRange(const shell::ProgramHost& host, NoteSide side) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    Prompter& prompter = context.prompter;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const KhoangSo1 values = host.dialogs.ask(KhoangSo1{});
    // Without btv, or with either number blank, the program ends quietly and successfully.
    if (!values.btv || text::trimmed(values.sophieu1).empty() ||
        text::trimmed(values.sophieu2).empty())
        return Status::ok();
    const std::string from = shell::voucherNumberBound(values.sophieu1);
    const std::string to = shell::voucherNumberBound(values.sophieu2);

    const BulkSide& bulk = bulkSide(side);
    auto opened =
        table::Table::open(data::periodFile(session.ddata1, noteSide(side).family, *run.month()),
                           &bulk.lines(), table::OpenMode::ReadOnly);
    if (!opened) return shell::tellFailure(context, opened.status());
    auto sdpnxText = shell::readSettingText(session.ddata1, "sdpnx");
    if (!sdpnxText) return shell::tellFailure(context, sdpnxText.status());
    // A setting that is not a number falls back to the default Decimal, and a fraction is dropped,
    // so 12.5 gives 12.
    const int sdpnx = int(text::Decimal::parse(*sdpnxText).value_or(text::Decimal()).wholePart());
    auto work = table::openOrCreate(session.ddata1, bulk.work(), table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, work.status());

    const std::vector<table::RowValues> rows =
        bulkNoteRows(side, linesInRange(**opened, from, to), sdpnx);
    // The rows are copies by now, so the month's lines need not stay open while the report is
    // shown.
    if (Status closed = (*opened)->close(); !closed) return shell::tellFailure(context, closed);
    shell::ReportOutput output;
    output.reportName = std::string(bulk.layout);
    output.reportFolder = session.drepo_giavon;
    output.mode = report::ShowMode::PreviewOnly;
    output.parameters = shell::companyParameters(session);
    // This text is for a range that matches no line, when `rows` is empty.
    output.noData = text::vni("Khoâng coù phieáu thoûa ñieàu kieän");
    return shell::outputReport(prompter, session, host.reports, **work, shell::valueRows(rows),
                               output);
}

void registerNoteBulkPrintPrograms(shell::ProgramHost& host) {
    // The callback keeps only this pointer, so the host must outlive the registry's use of it;
    // `side` is copied because the loop variable ends with each turn.
    const shell::ProgramHost* h = &host;
    for (NoteSide side : {NoteSide::Receipt, NoteSide::Issue})
        host.context.registry.addProgram(std::string(bulkSide(side).program),
                                         shell::dialogFieldNames<KhoangSo1>(),
                                         [h, side] { return printNoteRange(*h, side); });
}

}  // namespace quvel::stock
