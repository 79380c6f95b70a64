/*
 * Runs the purchase and sales invoice lists, both through runInvoiceProgram with a different side.
 * One GoodsInvoices object holds the headers and lines tables for the whole run, and the key
 * handlers act on the row those tables stand on. An edit follows one path: begin it, move it into
 * a form, run the form, read the list again. Opening an invoice nests a second list inside the
 * handler of the first, so the headers position is saved before and restored after. Each list is
 * scoped to be gone before the tables under it are switched or closed.
 */
#include "stock/forms/invoice_programs.h"

#include <QKeyCombination>
#include <optional>
#include <string>

#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "platform/ui/key_levels.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/list_keys.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"
#include "stock/forms/goods_catalog_programs.h"
#include "stock/forms/invoice_header_form.h"
#include "stock/forms/invoice_line_form.h"
#include "stock/goods_invoices.h"
#include "stock/invoice_backup.h"
#include "stock/invoice_print.h"

namespace quvel::stock::forms {

namespace {

using shell::CatalogColumn;
using shell::EditMode;
using shell::forms::CatalogList;

// F12 of the headers list: the current invoice printed, in preview.
void printCurrentInvoice(const shell::ProgramHost& host, GoodsInvoices& invoices,
                         const std::string& sophieu) {
    // The header printed is the row the headers table stands on, while the lines are found by
    // sophieu, so the table must stand on the invoice with that number when this is called. A
    // failed print is told to the user and goes no further.
    shell::ShellContext& context = host.context;
    (void)shell::tellFailure(
        context.prompter,
        printInvoice(invoices.side(), invoices.headers().row(), invoices.linesOf(sophieu),
                     context.session, context.prompter, host.reports));
}

// F2 (and Enter) or F3 of the lines list: the line form over the line begun, then the lines
// read again.
void editLine(const shell::ProgramHost& host, GoodsInvoices& invoices, EditMode mode,
              std::string_view sophieu, Date ngay, CatalogList& list) {
    // An empty result means no edit was begun: no form opens and the list is not read again.
    std::optional<InvoiceLineEdit> edit = invoices.beginLine(mode, sophieu);
    if (!edit) return;
    {
        // The guard is declared before the form and so outlives it, and the block ends before the
        // refresh, which runs with the list's keys live again.
        auto suspended = host.keys->suspend();
        // The edit is moved into the form and must not be used here afterwards. The form lives on
        // the stack although the list is its Qt parent, which works because it is destroyed at the
        // end of this block, before the list could delete it as a child.
        InvoiceLineForm form(invoices, std::move(*edit),
                             {host.context.prompter, ngay, invoiceItemLookup(host)}, &list);
        form.setWindowIcon(shell::forms::programIcon(host.context.session));
        form.exec();
    }
    list.refresh();
}

// Enter of the headers list: the current invoice's lines; on leaving them its totals.
void openLines(const shell::ProgramHost& host, GoodsInvoices& invoices, CatalogList& headers) {
    table::Table& rows = invoices.headers();
    // Without a current row, as in an empty table, Enter does nothing.
    if (rows.eof() || rows.bof()) return;
    shell::ShellContext& context = host.context;
    // Number, date and record number are copied now because the headers table need not stand on
    // this row once the lines list has closed: the totals are written by sophieu and the row is
    // found again by recno.
    const std::string sophieu = rows.getString("sophieu");
    const Date ngay = rows.getDate("ngay");
    const uint32_t recno = rows.recno();
    invoices.showLinesOf(sophieu);
    {
        // The block destroys this list before the lines table is switched and the totals are
        // written. Its handlers capture the list and the locals above by reference, so they must
        // not run after the block.
        CatalogList list(invoices.lines(), invoiceLinesTitle(sophieu), invoiceLineColumns(),
                         *host.keys, context.prompter, &headers);
        list.setObjectName(QStringLiteral("NL_CHITIET"));
        list.setWindowIcon(shell::forms::programIcon(context.session));
        const auto add = [&] { editLine(host, invoices, EditMode::Add, sophieu, ngay, list); };
        list.bindKey(QKeyCombination(Qt::Key_F2), add);
        list.bindKey(QKeyCombination(Qt::Key_Return), add);
        list.bindKey(QKeyCombination(Qt::Key_F3),
                     [&] { editLine(host, invoices, EditMode::Edit, sophieu, ngay, list); });
        shell::forms::bindRemoveKey(list, *host.keys, [&] {
            return invoices.removeLine(context.prompter, context.session.m_tenct);
        });
        list.wait();
    }
    invoices.showLinesOf("");
    (void)shell::tellFailure(context.prompter, invoices.writeTotals(sophieu));
    // Returns to the invoice Enter was pressed on, wherever the steps above left the table, so
    // that the refresh shows the new totals with the same row current.
    rows.go(recno);
    headers.refresh();
}

// F2 or F3 of the headers list: the header form over the header begun, then the list read again.
void editHeader(const shell::ProgramHost& host, GoodsInvoices& invoices, EditMode mode,
                CatalogList& list) {
    shell::ShellContext& context = host.context;
    // The keys rest before beginHeader, not just around the form as in editLine, because
    // beginHeader is given the prompter and can show a message while the list is open. The guard
    // lasts to the end of the function, so the early return releases it too and the refresh runs
    // while it is still held.
    auto suspended = host.keys->suspend();
    std::optional<HeaderEdit> edit = invoices.beginHeader(mode, context.prompter);
    if (!edit) return;
    {
        InvoiceHeaderForm form(invoices, std::move(*edit),
                               {context.prompter, context.clock.today(), host.lists.customers},
                               &list);
        form.setWindowIcon(shell::forms::programIcon(context.session));
        form.exec();
    }
    list.refresh();
}

}  // namespace

QString invoiceListTitle() {
    return ui::screenText(text::Code::Tcvn3,
                          text::tcvn3("Danh môc sè hãa ®¬n (F2-Thªm | F3-Söa  | F8-Xãa | F12 In)"));
}

// The number is joined to the title before the conversion, so its bytes are read as TCVN3 like the
// rest; plain letters and digits pass through unchanged.
QString invoiceLinesTitle(std::string_view sophieu) {
    return ui::screenText(text::Code::Tcvn3, text::tcvn3("CËp nhËt chi tiÕt hãa ®¬n: ") +
                                                 std::string(sophieu) +
                                                 text::tcvn3(" (F2-Thªm | F3-Söa | F8-Xãa)"));
}

// Both sides get nine columns: sophieu, three of their own, then five shared amounts and codes.
// The order of insertion is the order on screen, so ngay comes second for purchases but fourth for
// sales, and ngayhd appears for purchases alone.
std::vector<CatalogColumn> invoiceHeaderColumns(InvoiceSide side) {
    std::vector<CatalogColumn> columns = {shell::forms::listColumn("sophieu", "Soá phieáu")};
    if (side == InvoiceSide::Purchase)
        columns.insert(columns.end(), {shell::forms::listDateColumn("ngay", "Ngaøy NK"),
                                       shell::forms::listColumn("sohd", "Soá HÑ"),
                                       shell::forms::listDateColumn("ngayhd", "Ngaøy HÑ")});
    else
        columns.insert(columns.end(), {shell::forms::listColumn("soseri", "Soá seâ ri"),
                                       shell::forms::listColumn("sohd", "Soá HÑ"),
                                       shell::forms::listDateColumn("ngay", "Ngaøy")});
    columns.insert(columns.end(),
                   {shell::forms::listColumn("makh", "Maõ khaùch haøng"),
                    shell::forms::listColumn("thanhtien", "Thaønh tieàn", "999,999,999,999"),
                    shell::forms::listColumn("ts", "TS(%)", "99"),
                    shell::forms::listColumn("thuegtgt", "Thueá GTGT", "9,999,999,999"),
                    shell::forms::listColumn("tongcong", "Toång coäng", "99,999,999,999")});
    return columns;
}

std::vector<CatalogColumn> invoiceLineColumns() {
    return {shell::forms::listColumn("masp", "Maõ saûn phaåm"),
            shell::forms::listColumn("manhom", "Nhoùm"),
            shell::forms::listColumn("tensp", "Teân saûn phaåm"),
            shell::forms::listColumn("dvt", "Ñvt"),
            shell::forms::listColumn("soluong", "Soá löôïng", "99,999,999"),
            shell::forms::listColumn("dongia", "Ñôn giaù", "99,999,999"),
            shell::forms::listColumn("thanhtien", "Thaønh tieàn", "999,999,999,999"),
            shell::forms::listColumn("ck", "CK(%)", "99.9"),
            shell::forms::listColumn("trongluong", "Tr.löôïng(Kg)", "999,999.99")};
}

// The returned function keeps a reference to host, not a copy, so host must outlive every use of
// the lookup.
shell::LookupList invoiceItemLookup(const shell::ProgramHost& host) {
    return [&host](table::Table& items) { goodsItemLookup(host, items); };
}

// The month, the settings and the tables are obtained in that order, since opening needs the first
// two; a failure is told and ends the program before a list appears. After the list closes, the
// tables are closed first and then copied, so the backup does not read tables this run still holds
// open.
void runInvoiceProgram(InvoiceSide side, const shell::ProgramHost& host) {
    shell::ShellContext& context = host.context;
    const shell::ProgramRun run(context);
    if (!run.month()) return (void)shell::tellFailure(context.prompter, run.month().status());
    auto settings = readInvoiceSettings(context.session.ddata1);
    if (!settings) return (void)shell::tellFailure(context.prompter, settings.status());
    auto opened = GoodsInvoices::open(context.session.ddata1, *run.month(), side, *settings);
    if (!opened) return (void)shell::tellFailure(context.prompter, opened.status());
    // The reference points into what opened holds, so opened must stay alive, and must not be
    // moved from, until the function ends.
    GoodsInvoices& invoices = **opened;
    {
        // The list reads invoices.headers() directly, so this block makes sure it is destroyed
        // before invoices.close() is called.
        CatalogList list(invoices.headers(), invoiceListTitle(), invoiceHeaderColumns(side),
                         *host.keys, context.prompter, host.mainWindow);
        // A string_view need not end in a null character, so the length is passed along with the
        // pointer.
        const std::string_view program = invoiceSide(side).program;
        list.setObjectName(QString::fromLatin1(program.data(), qsizetype(program.size())));
        list.setWindowIcon(shell::forms::programIcon(context.session));
        list.bindKey(QKeyCombination(Qt::Key_Return), [&] { openLines(host, invoices, list); });
        list.bindKey(QKeyCombination(Qt::Key_F2),
                     [&] { editHeader(host, invoices, EditMode::Add, list); });
        list.bindKey(QKeyCombination(Qt::Key_F3),
                     [&] { editHeader(host, invoices, EditMode::Edit, list); });
        shell::forms::bindRemoveKey(list, *host.keys, [&] {
            return invoices.removeHeader(context.prompter, context.session.m_tenct);
        });
        shell::forms::bindPrintKey(list, *host.keys, [&](const std::string& sophieu) {
            printCurrentInvoice(host, invoices, sophieu);
        });
        // The table is positioned before wait, which returns only when the list is done; after it
        // the move would come too late to choose the opening row.
        invoices.headers().goBottom();
        list.wait();
    }
    (void)shell::tellFailure(context.prompter, invoices.close());
    // A copy that fails is shown by the backup itself.
    (void)backupInvoiceTables(context.session.ddata1, *run.month(), context.prompter);
}

void hh_nhapkho(const shell::ProgramHost& host) { runInvoiceProgram(InvoiceSide::Purchase, host); }
void hh_xuatkho(const shell::ProgramHost& host) { runInvoiceProgram(InvoiceSide::Sales, host); }

void registerInvoicePrograms(shell::ProgramHost& host) {
    // The handlers copy this pointer and follow it when a command runs, not when it is registered,
    // so host.keys is read at that later moment.
    const shell::ProgramHost* h = &host;
    host.context.registry.add(shell::CommandKind::Program, "hh_nhapkho", [h] { hh_nhapkho(*h); });
    host.context.registry.add(shell::CommandKind::Program, "hh_xuatkho", [h] { hh_xuatkho(*h); });
}

}  // namespace quvel::stock::forms
