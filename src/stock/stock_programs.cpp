/*
 * Puts the stock side's programs on the host's list by calling each area's own registration in
 * turn.
 */
#include "stock/stock_programs.h"

#include "stock/gross_profit.h"
#include "stock/invoice_note_programs.h"
#include "stock/invoice_stock_check.h"
#include "stock/issue_cost_check_program.h"
#include "stock/note_bulk_print.h"
#include "stock/note_renumber.h"
#include "stock/sales_invoice_list.h"
#include "stock/stock_balance_programs.h"
#include "stock/stock_books.h"

namespace quvel::stock {

void registerStockPrograms(shell::ProgramHost& host) {
    // The book programs keep the address of this host, so it must stay where it is after
    // registration.
    registerStockBookPrograms(host);
    registerIssueCostCheckProgram(host);
    registerStockBalancePrograms(host);
    registerSalesInvoiceLists(host);
    registerGrossProfitProgram(host);
    registerInvoiceStockCheckProgram(host);
    registerNoteRenumberProgram(host);
    registerNoteBulkPrintPrograms(host);
    registerInvoiceNotePrograms(host);
}

}  // namespace quvel::stock
