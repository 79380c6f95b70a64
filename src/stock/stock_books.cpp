/*
 * Runs the stock detail book and the stock card for the working month, and also builds the rows
 * for the book over a range of months. stockBook takes the ranges from the dialog, has the
 * movement journal rebuilt, then calls bookRowsFromTables, whose rows go to the report output. The
 * journal must be rebuilt before the rows are computed, since bookRowsFromTables only reads what
 * DLNX holds at that moment. The last function puts the programs on the registry.
 */
#include "stock/stock_books.h"

#include "data/stock_book_tables.h"
#include "data/stock_tables.h"
#include "ledger/book_output.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "shell/roll/nxth.h"
#include "stock/stock_book_dialogs.h"
#include "stock/stock_range_book.h"

namespace quvel::stock {

namespace {

namespace fs = std::filesystem;

// The first and the last key of `file` in the order of its tag; blank for an empty or missing
// table.
Result<shell::CodeBounds> firstAndLastCodes(const fs::path& file,
                                            const table::RecordLayout& layout,
                                            std::string_view tag, std::string_view field) {
    return shell::catalogBounds({file, &layout, std::string(tag), std::string(field), {}, 0});
}

}  // namespace

// Reads the item table first and stops at the first table that fails, so at most one message is
// shown. The groups come from the same table whichever item table is passed in.
Result<BookRange> primedRange(shell::ShellContext& context, const fs::path& itemFile,
                              const table::RecordLayout& itemLayout) {
    auto items = firstAndLastCodes(itemFile, itemLayout, "MASP", "masp");
    if (!items) return shell::tellFailure(context, "Không đọc được danh mục hàng: ", items.status());
    auto groups =
        firstAndLastCodes(table::resolveTableFile(context.session.ddata1, "NHOMDM_HH.DBF"),
                          data::stockGroupLayout(), "MANHOM", "manhom");
    if (!groups)
        return shell::tellFailure(context, "Không đọc được danh mục nhóm hàng: ", groups.status());
    return BookRange{items->first, items->last, groups->first, groups->last};
}

Status stockBook(const shell::ProgramHost& host, BookKind kind) {
    shell::ShellContext& context = host.context;
    shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const data::Period month = *run.month();
    const fs::path& folder = context.session.ddata1;
    const fs::path catalogFile = data::periodFile(folder, "NLDM", month);

    // The last argument lets a blank group field through; a blank item field still ends the run. A
    // failure was already shown by primedRange, so it is returned without another message.
    auto range = askBookRange<KhoangNl1>(host, catalogFile, data::materialCatalogLayout(), false);
    if (!range) return range.status();
    // The outer result tells of failure, the inner optional of a run ended in the dialog, which
    // counts as success.
    if (!*range) return Status::ok();

    // A failure ends the run here, because the rows would otherwise be computed over whatever DLNX
    // was left holding.
    if (Status rebuilt = shell::NXTH(folder, month); !rebuilt)
        return shell::tellFailure(context, "Không lập được bảng nhập xuất: ", rebuilt);
    auto rows = bookRowsFromTables(context, catalogFile, kind,
                              **range);
    if (!rows) return rows.status();
    shell::ReportOutput output;
    output.reportName = kind == BookKind::Card ? "thekho" : "sochitiet";
    output.reportFolder = context.session.drepo_giavon;
    output.parameters = shell::monthParameters(context.session);
    return ledger::outputBook(context, host.reports, data::stockBookLayout(), *rows, output);
}

Result<std::vector<StockBookRow>> bookRowsFromTables(shell::ShellContext& context,
                                                const fs::path& itemFile, BookKind kind,
                                                const BookRange& range) {
    const fs::path& folder = context.session.ddata1;
    // The layout follows from kind alone, so itemFile must match it: NLTH for OverMonths, the
    // month's NLDM for Detail and Card.
    const table::RecordLayout& itemLayout = kind == BookKind::OverMonths
                                                ? data::stockRangeItemsLayout()
                                                : data::materialCatalogLayout();
    auto catalog = table::Table::open(itemFile, &itemLayout);
    if (!catalog) return shell::tellFailure(context, "Không đọc được danh mục hàng: ", catalog.status());
    auto items = readBookItems(**catalog);
    if (!items) return shell::tellFailure(context, "Không đọc được danh mục hàng: ", items.status());
    auto journal = table::Table::open(table::resolveTableFile(folder, "DLNX.DBF"),
                                      &data::stockMovementLayout());
    if (!journal)
        return shell::tellFailure(context, "Không đọc được bảng nhập xuất: ", journal.status());
    auto movements = readBookMovements(**journal);
    if (!movements)
        return shell::tellFailure(context, "Không đọc được bảng nhập xuất: ", movements.status());

    static const std::string kDetail = text::vni("Chöông trình ñang laäp soå chi tieát : ");
    static const std::string kCard = text::vni("Chöông trình ñang laäp theû kho : ");
    const std::string& lead = kind == BookKind::Card ? kCard : kDetail;
    Progress progress = context.prompter.startProgress(long(items->size()));
    // The movements are moved in and must not be used afterwards. The callback borrows progress
    // and lead, and shows the item's code without its padding.
    return stockBookRows(*items, std::move(*movements), range, kind,
                         [&](long position, const std::string& masp) {
                             progress.step(position, lead + text::trimmed(masp));
                         });
}

void registerStockBookPrograms(shell::ProgramHost& host) {
    // The programs keep this pointer and use it whenever they run, after this function has
    // returned.
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("sochitiet", shell::dialogFieldNames<KhoangNl1>(),
                                     [h] { return stockBook(*h, BookKind::Detail); });
    host.context.registry.addProgram("thekho", shell::dialogFieldNames<KhoangNl1>(),
                                     [h] { return stockBook(*h, BookKind::Card); });
    // One list holds the variables of both dialogs of sochitiet_nt, the month range's first and
    // then those of the item and group ranges.
    std::vector<std::string> rangeFields = shell::dialogFieldNames<KhoangTg>();
    for (std::string& name : shell::dialogFieldNames<KhoangNl1Nt>())
        rangeFields.push_back(std::move(name));
    host.context.registry.addProgram("sochitiet_nt", std::move(rangeFields),
                                     [h] { return sochitiet_nt(*h); });
}

}  // namespace quvel::stock
