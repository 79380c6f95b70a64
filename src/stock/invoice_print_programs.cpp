/*
 * Runs the print of one stored invoice from a number supplied as an answer. printNamedInvoice
 * obtains the number and the working month, then printStored opens that month's header and line
 * tables, finds the invoice and hands its rows to printInvoice. The inner steps only return their
 * failures; printNamedInvoice passes each one to tellFailure, so a new step should return its
 * status and not show it.
 */
#include "stock/invoice_print_programs.h"

#include <string>

#include "data/period.h"
#include "data/stock_tables.h"
#include "platform/text/compare.h"
#include "shell/program_run.h"
#include "stock/invoice_print.h"
#include "stock/note_print_programs.h"

namespace quvel::stock {

namespace {

// The width of an invoice's internal number, as in 00001.
constexpr int kNumberWidth = 5;

const table::RecordLayout& headerLayoutOf(InvoiceSide side) {
    return side == InvoiceSide::Purchase ? data::goodsPurchaseInvoiceLayout()
                                         : data::goodsSalesInvoiceLayout();
}

const table::RecordLayout& lineLayoutOf(InvoiceSide side) {
    return side == InvoiceSide::Purchase ? data::goodsPurchaseLineLayout()
                                         : data::goodsSalesLineLayout();
}

// The invoice's header row and lines, read without changing either table.
Status printStored(const shell::ProgramHost& host, InvoiceSide side, data::Period month,
                   const std::string& number) {
    const InvoiceSideInfo& info = invoiceSide(side);
    const std::string program(info.printProgram);
    const std::filesystem::path& folder = host.context.session.ddata1;
    auto headers = table::Table::open(data::periodFile(folder, info.headerFamily, month),
                                      &headerLayoutOf(side));
    if (!headers) return headers.status();
    auto lines =
        table::Table::open(data::periodFile(folder, info.lineFamily, month), &lineLayoutOf(side));
    if (!lines) return lines.status();
    // Must come before the seek, which looks the number up in this order.
    if (Status ordered = (*headers)->setOrder("sophieu"); !ordered) return ordered;
    if (!(*headers)->seek(number, table::SeekMode::Exact))
        return Status::error(program + ": the working month has no invoice " +
                             text::trimmed(number));
    // The header table still stands on the row just found, and both tables stay open until the
    // print returns.
    return printInvoice(side, (*headers)->row(), invoiceLines(**lines, number),
                        host.context.session, host.context.prompter, host.reports);
}

}  // namespace

Status printNamedInvoice(const shell::ProgramHost& host, InvoiceSide side) {
    shell::ShellContext& shell = host.context;
    const shell::ProgramRun run(shell, shell::ProgramRun::Menu::Left);
    const std::string program(invoiceSide(side).printProgram);
    // The answer is checked before the month, so when both are bad the number is what gets
    // reported.
    const Result<std::string> given = answeredNumber(host, program, "invoice", kNumberWidth);
    if (!given) return shell::tellFailure(shell.prompter, given.status());
    if (!run.month()) return shell::tellFailure(shell.prompter, run.month().status());
    return shell::tellFailure(shell.prompter, printStored(host, side, *run.month(), *given));
}

void registerInvoicePrintPrograms(shell::ProgramHost& host) {
    const shell::ProgramHost* h = &host;
    // One program for each side; side is captured by value because the loop variable is gone when
    // the program runs.
    for (InvoiceSide side : {InvoiceSide::Purchase, InvoiceSide::Sales})
        host.context.registry.addProgram(std::string(invoiceSide(side).printProgram), {"sophieu"},
                                         [h, side] { return printNamedInvoice(*h, side); });
}

}  // namespace quvel::stock
