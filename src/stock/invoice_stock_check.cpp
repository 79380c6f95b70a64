/*
 * Lists the items whose invoiced sales exceed their opening quantity plus invoiced purchases, and
 * previews them. kiemtra_inhd first reads the catalog, the invoice sums and the groups into
 * memory, ending with its own message at the first failure; only then does it open the work table.
 * invoiceStockRows computes from that memory alone. The sums, the groups and the items are matched
 * by right-trimmed codes, so the trimming must stay the same in each place.
 */
#include "stock/invoice_stock_check.h"

#include "data/invoice_report_tables.h"
#include "data/period.h"
#include "data/stock_tables.h"
#include "ledger/row_write.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/program_run.h"
#include "stock/invoice_report_output.h"
#include "stock/issue_cost_check_program.h"
#include "stock/table_read.h"

namespace quvel::stock {

namespace {

constexpr int kDoneNoteMode = 300;
constexpr int kDoneNoteTimeoutMs = 1000;

}  // namespace

// A code seen for the first time starts from a default Decimal, so repeated codes simply add up.
// The walk moves the table's current row and leaves it at the end.
std::map<std::string, text::Decimal> lineQuantities(table::Table& lines) {
    std::map<std::string, text::Decimal> sums;
    for (lines.goTop(); !lines.eof(); lines.skip())
        sums[text::trimRight(lines.getString("masp"))] += lines.getNumber("soluong");
    return sums;
}

std::set<std::string> quantityGroups(table::Table& groups) {
    std::set<std::string> codes;
    for (groups.goTop(); !groups.eof(); groups.skip())
        if (text::trimmed(groups.getString("maxl")) == "C")
            codes.insert(text::trimRight(groups.getString("manhom")));
    return codes;
}

// Walks the catalog's items, so an invoice line whose code is not among them yields no row. With
// an opening of 10 and purchases of 5, sales of 18 close at -3 and give a row, while sales of 15
// close at 0 and give none.
std::vector<table::RowValues> invoiceStockRows(const std::vector<BalanceItem>& items,
                                               const InvoiceQuantities& quantities,
                                               const std::set<std::string>& groups,
                                               const BalanceStep& step) {
    // An item without invoice lines counts as 0; find is used because the maps are const and must
    // not gain entries.
    const auto sumOf = [](const std::map<std::string, text::Decimal>& sums,
                          const std::string& code) {
        const auto found = sums.find(code);
        return found == sums.end() ? text::Decimal(0) : found->second;
    };
    std::vector<table::RowValues> rows;
    long walked = 0, stt = 0;
    for (const BalanceItem& item : items) {
        // Told before the filter below, so the count reaches the number of items even when few are
        // listed.
        if (step) step(++walked, item);
        const std::string code = text::trimRight(item.masp);
        const text::Decimal sln = sumOf(quantities.purchased, code);
        const text::Decimal slx = sumOf(quantities.sold, code);
        const text::Decimal closing = item.slt + sln - slx;
        if (!(closing < text::Decimal(0)) || !groups.contains(text::trimRight(item.manhom)))
            continue;
        ledger::RowWrite row;
        // stt advances only for items that pass the filter, so the printed numbers have no gaps.
        row.number("stt", ++stt).text("masp", item.masp).text("tensp", item.tensp);
        row.text("dvt", item.dvt).number("sltdk", item.slt).number("sln", sln);
        row.number("slx", slx).number("sltlk", closing).text("kqkt", shortageFindingText());
        rows.push_back(row.values());
    }
    return rows;
}

Status kiemtra_inhd(const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::Session& session = context.session;
    const std::filesystem::path& folder = session.ddata1;
    Prompter& prompter = context.prompter;
    const shell::ProgramRun run(context);
    if (!run.month()) return shell::tellFailure(context, run.month().status());
    const data::Period month = *run.month();

    // invoiceStockRows keeps the order read here, so stt follows it.
    auto items = readMonthTable(
        folder, month, "NLDM", data::materialCatalogLayout(),
        [](table::Table& t) { return readBalanceItems(t); }, "MASP");
    if (!items)
        return shell::tellFailure(context, "Không đọc được danh mục hàng: ", items.status());
    InvoiceQuantities quantities;
    // The first pass fills purchased from NKCT, the second sold from XKCT; a failure in either
    // ends the run before anything is written.
    for (const bool purchases : {true, false}) {
        auto sums = readMonthTable(
            folder, month, purchases ? "NKCT" : "XKCT",
            purchases ? data::goodsPurchaseLineLayout() : data::goodsSalesLineLayout(),
            [](table::Table& t) { return lineQuantities(t); });
        if (!sums) return shell::tellFailure(context, "Không đọc được hóa đơn: ", sums.status());
        (purchases ? quantities.purchased : quantities.sold) = std::move(*sums);
    }
    // Unlike the tables above, this one is found by a fixed file name without the month.
    auto groups =
        readTable(table::resolveTableFile(folder, "NHOMDM_HH.DBF"), data::stockGroupLayout(),
                  [](table::Table& t) { return quantityGroups(t); });
    if (!groups)
        return shell::tellFailure(context, "Không đọc được danh mục nhóm: ", groups.status());
    auto work =
        table::openOrCreate(folder, data::invoiceStockCheckLayout(), table::OpenMode::ReadWrite);
    if (!work) return shell::tellFailure(context, "Không mở được bảng in: ", work.status());

    static const std::string kLead =
        text::vni("Chöông trình ñang kieåm laïi soá lieäu nhaäp-xuaát-toàn: ");
    // The total is the item count because the step is called once for each item, listed or not.
    Progress progress = prompter.startProgress(long(items->size()));
    const std::vector<table::RowValues> rows = invoiceStockRows(
        *items, quantities, *groups, [&progress](long step, const BalanceItem& item) {
            progress.step(step, kLead + text::trimmed(item.tensp));
        });
    progress.finish();
    // Called even when no row was found; the closing note below appears only if this succeeds.
    if (Status shown = outputPreviewOnly(host, **work, rows, "kqkt_inhd"); !shown) return shown;
    prompter.ThongBao1(text::vni("Chöông trình ñaõ kieåm laïi soá lieäu xong! "), kDoneNoteMode,
                       kDoneNoteTimeoutMs);
    return Status::ok();
}

void registerInvoiceStockCheckProgram(shell::ProgramHost& host) {
    // The callback copies this pointer, so it reads the host as it is at each run, not as it was
    // at registration.
    const shell::ProgramHost* h = &host;
    host.context.registry.addProgram("kiemtra_inhd", {}, [h] { return kiemtra_inhd(*h); });
}

}  // namespace quvel::stock
