// The print of one goods invoice, registered for the headless runner (quvel-dataset run): in the
// program it is F12 of the purchase and sales lists, not a command of the menus. The runner
// names the invoice by its internal number:
//
//     quvel-dataset run --root DIR hh_xuatkho_in sophieu=00001
//
// prints sales invoice 00001 of the working month through the same print as F12 of the list.
#pragma once

#include "platform/base/status.h"
#include "shell/program_host.h"
#include "stock/invoice_side.h"

namespace quvel::stock {

// The print of the invoice host.answers names (sophieu=); an invoice the working month lacks is
// refused. Every failure is shown and returned.
Status printNamedInvoice(const shell::ProgramHost& host, InvoiceSide side);

// Registers hh_nhapkho_in and hh_xuatkho_in with the field sophieu.
// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerInvoicePrintPrograms(shell::ProgramHost& host);

}  // namespace quvel::stock
