/*
 * Runs the two balance reports from their dialogs to the printed layout and registers them by
 * name. A run takes its month from ProgramRun, brings the work tables up to date, reads items and
 * moves into memory, has balanceRows join them by item code and hands the rows to outputBalances.
 * The month run asks its item range before it rebuilds anything; the range run must build NLTH
 * first, because its item dialog looks codes up there. The steps pass data on through tables in
 * the session's data folder, so their order matters.
 */
#include "stock/stock_balance_programs.h"

#include <unordered_map>

#include "data/stock_book_tables.h"
#include "data/stock_report_tables.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "shell/roll/nxth.h"
#include "stock/stock_balance.h"
#include "stock/stock_book_dialogs.h"
#include "stock/stock_books.h"
#include "stock/stock_range_book.h"
#include "stock/table_read.h"

namespace quvel::stock {

namespace {

namespace fs = std::filesystem;
using text::Decimal;

// The braces fill BalanceRange by position, so this order must follow its declaration: both item
// codes, then both group codes.
BalanceRange toBalanceRange(const BookRange& range) {
    return {range.masp1, range.masp2, range.manhom1, range.manhom2};
}

std::string shownMonth(data::Period month) {
    return data::monthText(month) + "/" + data::yearText(month);
}

// balanceRows keeps the order it is given and numbers its rows in that order, so the tag MASP
// passed here decides the sequence and the stt of the report.
Result<std::vector<BalanceItem>> itemsOf(const fs::path& file, const table::RecordLayout& layout) {
    return readTable(file, layout, [](table::Table& t) { return readBalanceItems(t); }, "MASP");
}

// The rows written into DLBCNXT, then the layout and the export copy.
Status outputBalances(const shell::ProgramHost& host, std::string_view reportName,
                      const std::vector<table::RowValues>& rows,
                      report::ReportParameters parameters) {
    shell::ShellContext& context = host.context;
    auto work = table::openOrCreate(context.session.ddata1, data::stockBalanceLayout(),
                                    table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, "Không mở được bảng in: ", work.status());
    shell::ReportOutput output;
    // The name is copied into a string of its own, and the parameters are moved in, so a caller
    // can't use what it passed for them afterwards.
    output.reportName = std::string(reportName);
    output.reportFolder = context.session.drepo_giavon;
    output.parameters = std::move(parameters);
    output.exportFolder = shell::kReportExportFolder;
    return shell::outputReport(context.prompter, context.session, host.reports, **work,
                               shell::valueRows(rows), output);
}

// The progress of the walk over the items: `lead` and the item code.
BalanceStep progressOf(Progress& progress, const std::string& lead) {
    // Both captures are references: the returned step may run only while `progress` and `lead`
    // exist. The callers pass a static lead and a local Progress that outlives the balanceRows
    // call.
    return [&progress, lead](long step, const BalanceItem& item) {
        progress.step(step, lead + text::trimmed(item.masp));
    };
}

const char* const kReadCatalog = "Không đọc được danh mục hàng: ";
const char* const kReadJournal = "Không đọc được bảng nhập xuất: ";

}  // namespace

// Works month by month: the receipt and issue lines are summed per item in a map, then the month's
// catalog is walked and each item looks up its sums. An item present in three months therefore
// gives three rows, which rangeMoves later adds up. The first table that can't be read ends the
// whole call with its status, and no partial rows are returned.
Result<std::vector<table::RowValues>> rangeMoveRows(const fs::path& folder,
                                                    const std::vector<data::Period>& months,
                                                    Prompter& prompter) {
    static const std::string kLead = text::vni("Chöông trình ñang chuyeån soá dö : ");
    static const std::string kNote = text::vni("Chöông trình ñang toång hôïp soá lieäu thaùng: ");
    std::vector<table::RowValues> rows;
    for (const data::Period month : months) {
        auto items = itemsOf(data::periodFile(folder, "NLDM", month), data::materialCatalogLayout());
        if (!items) return items.status();
        std::unordered_map<std::string, ItemMoves> moves;
        // Two passes fill the same map, receipts into sln and ttn, issues into slx and ttx. An
        // item with 10 received and 4 issued ends as one entry holding sln 10 and slx 4.
        for (const bool receipts : {true, false}) {
            auto lines = table::Table::open(
                data::periodFile(folder, receipts ? "NLNK" : "NLXK", month),
                receipts ? &data::stockReceiptLineLayout() : &data::stockIssueLineLayout());
            if (!lines) return lines.status();
            // The key drops trailing blanks, as the catalog lookup below does too; with only one
            // side trimmed, a padded code would miss its own sums. The first line of an item
            // creates its entry, later lines add to it.
            for ((*lines)->goTop(); !(*lines)->eof(); (*lines)->skip()) {
                ItemMoves& m = moves[text::trimRight((*lines)->getString("masp"))];
                (receipts ? m.sln : m.slx) += (*lines)->getNumber("soluong");
                (receipts ? m.ttn : m.ttx) += (*lines)->getNumber("thanhtien");
            }
            if (Status closed = (*lines)->close(); !closed) return closed;
        }
        Progress progress = prompter.startProgress(long(items->size()));
        long step = 0;
        for (const BalanceItem& item : *items) {
            progress.step(++step, kLead + text::trimmed(item.tensp));
            // An item without lines in the month still gets a row, with empty moves. A code that
            // occurs in the lines but not in this month's catalog gets none, since the catalog
            // drives this walk.
            const auto found = moves.find(text::trimRight(item.masp));
            const ItemMoves m = found == moves.end() ? ItemMoves{} : found->second;
            ledger::RowWrite row;
            row.text("masp", item.masp).text("tensp", item.tensp).text("dvt", item.dvt);
            row.number("sln", m.sln).number("ttn", m.ttn).number("slx", m.slx).number("ttx", m.ttx);
            rows.push_back(row.values());
        }
        progress.finish();
        prompter.ThongBao1(kNote + shownMonth(month));
    }
    return rows;
}

// Nothing is written before the dialog is answered, so leaving it keeps the work tables as they
// were.
Status bcnxt(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const data::Period month = *run.month();
    const fs::path& folder = context.session.ddata1;
    const fs::path catalogFile = data::periodFile(folder, "NLDM", month);

    // The answer has two layers: a failed status means the dialog could not be run, while a good
    // status holding nothing means the user gave no range, which is a normal end.
    auto chosen = askBookRange<KhoangNl1>(host, catalogFile, data::materialCatalogLayout(), false);
    if (!chosen) return chosen.status();
    if (!*chosen) return Status::ok();

    // NXTH has to finish before DLNX is read below, or the report would show the journal of an
    // earlier run.
    if (Status rebuilt = shell::NXTH(folder, month); !rebuilt)
        return shell::tellFailure(context, kReadJournal, rebuilt);
    auto items = itemsOf(catalogFile, data::materialCatalogLayout());
    if (!items) return shell::tellFailure(context, kReadCatalog, items.status());
    auto moves = readTable(table::resolveTableFile(folder, "DLNX.DBF"), data::stockMovementLayout(),
                           [](table::Table& t) { return journalMoves(t); });
    if (!moves) return shell::tellFailure(context, kReadJournal, moves.status());

    static const std::string kLead =
        text::vni("Chöông trình ñang laäp baùo caùo nhaäp xuaát toàn : ");
    Progress progress = context.prompter.startProgress(long(items->size()));
    // Both options are false: the month report leaves the average prices 0 and the group blank.
    // The step refers to `progress`, so finish comes only after this call has returned.
    const std::vector<table::RowValues> rows = balanceRows(
        *items, *moves, toBalanceRange(**chosen),
        {text::vni("Thaùng ") + shownMonth(month), false, false}, progressOf(progress, kLead));
    progress.finish();
    return outputBalances(host, "bcnxt", rows, shell::monthParameters(context.session));
}

// The merged items and the monthly moves are prepared before the item range is asked, so a user
// who leaves that second dialog has already had NLTH and NXTH refilled.
Status bcnxt_th(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const fs::path& folder = context.session.ddata1;

    auto months = askStockMonths(host, *run.month());
    if (!months) return months.status();
    if (!*months) return Status::ok();
    const std::vector<data::Period>& range = **months;
    // Fills NLTH for the chosen months; the item dialog and the item list below both read that
    // table.
    if (Status merged = mergeRangeItems(folder, range, context.prompter); !merged)
        return shell::tellFailure(context, "Không tổng hợp được số liệu các tháng: ", merged);
    // The rows are complete in memory before the moves table is opened, so a month that fails to
    // read leaves the table's old contents alone.
    auto moveRows = rangeMoveRows(folder, range, context.prompter);
    if (!moveRows) return shell::tellFailure(context, kReadJournal, moveRows.status());
    auto movesTable =
        table::openOrCreate(folder, data::stockRangeMovesLayout(), table::OpenMode::ReadWrite);
    if (!movesTable) return shell::tellFailure(context, movesTable.status());
    if (Status filled = shell::refillWorkTable(**movesTable, *moveRows); !filled)
        return shell::tellFailure(context, filled);
    // Reads the monthly rows back and adds them per item: receipts of 10, 5 and 0 in three months
    // become 15. The table is closed only afterwards, as the sums are taken from its open rows.
    auto moves = rangeMoves(**movesTable);
    if (Status closed = (*movesTable)->close(); !closed) return shell::tellFailure(context, closed);

    const fs::path itemFile = table::resolveTableFile(folder, "NLTH.DBF");
    auto chosen = askBookRange<KhoangNl1Nt>(host, itemFile, data::stockRangeItemsLayout(), true);
    if (!chosen) return chosen.status();
    if (!*chosen) return Status::ok();

    auto items = itemsOf(itemFile, data::stockRangeItemsLayout());
    if (!items) return shell::tellFailure(context, kReadCatalog, items.status());
    static const std::string kLead =
        text::vni("Chöông trình ñang laäp baùo caùo nhaäp xuaát toàn toång hôïp: ");
    // One text serves twice, as the period line in each row and as the parameter kybc of the
    // layout. front and back need a list of at least one month.
    const std::string tieude =
        text::vni("Töø thaùng ") + shownMonth(range.front()) + "->" + shownMonth(range.back());
    Progress progress = context.prompter.startProgress(long(items->size()));
    const std::vector<table::RowValues> rows = balanceRows(
        *items, moves, toBalanceRange(**chosen),
        {tieude, true, true}, progressOf(progress, kLead));
    progress.finish();
    report::ReportParameters parameters = shell::companyParameters(context.session);
    parameters.set("tuthang", shownMonth(range.front()));
    parameters.set("denthang", shownMonth(range.back()));
    parameters.set("kybc", tieude);
    return outputBalances(host, "bcnxt_th", rows, std::move(parameters));
}

// The programs keep a pointer to `host`, not a copy. For the range report the month fields are
// listed before the item and group fields, the order in which its two dialogs appear.
void registerStockBalancePrograms(shell::ProgramHost& host) {
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("bcnxt", shell::dialogFieldNames<KhoangNl1>(),
                                     [h] { return bcnxt(*h); });
    std::vector<std::string> rangeFields = shell::dialogFieldNames<KhoangTg>();
    for (std::string& name : shell::dialogFieldNames<KhoangNl1Nt>())
        rangeFields.push_back(std::move(name));
    host.context.registry.addProgram("bcnxt_th", std::move(rangeFields),
                                     [h] { return bcnxt_th(*h); });
}

}  // namespace quvel::stock
