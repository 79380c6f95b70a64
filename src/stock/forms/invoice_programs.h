// The purchase and VAT sales invoice programs hh_nhapkho and hh_xuatkho: the working month's
// invoice headers in a read-only list opening on its last row, Enter opening the current
// invoice's lines, F2 adding a header, F3 editing it, F8 deleting it after its tests and a
// question, F12 printing it. The lines list of one invoice adds a line with Enter or F2, edits
// it with F3, deletes it with F8; closing it writes the invoice's totals into its header. A
// list's keys rest while a form, a question, the lines or the preview is open. Closing the
// program copies the month's invoice tables into the backup folder. Every function requires a
// host with the main window's key levels (host.keys not null).
#pragma once

#include <QString>
#include <string_view>
#include <vector>

#include "shell/catalog/catalog_definition.h"
#include "shell/lookup_lists.h"
#include "shell/program_host.h"
#include "stock/invoice_side.h"

namespace quvel::stock::forms {

// The lists' titles (as shown) and columns.
QString invoiceListTitle();
QString invoiceLinesTitle(std::string_view sophieu);
std::vector<shell::CatalogColumn> invoiceHeaderColumns(InvoiceSide side);
std::vector<shell::CatalogColumn> invoiceLineColumns();

// The goods lookup the line forms' item search opens: the goods view of the catalog.
shell::LookupList invoiceItemLookup(const shell::ProgramHost& host);

void runInvoiceProgram(InvoiceSide side, const shell::ProgramHost& host);
void hh_nhapkho(const shell::ProgramHost& host);
void hh_xuatkho(const shell::ProgramHost& host);

// Registers hh_nhapkho and hh_xuatkho.
// Requires: `host` and everything it refers to outlive the registry's use of them.
void registerInvoicePrograms(shell::ProgramHost& host);

}  // namespace quvel::stock::forms
