#include "stock/stock_programs.h"

#include "stock/invoice_note_programs.h"
#include "stock/issue_cost_check_program.h"
#include "stock/stock_balance_programs.h"
#include "stock/stock_books.h"

namespace quvel::stock {

void registerStockPrograms(shell::ProgramHost& host) {
    registerStockBookPrograms(host);
    registerIssueCostCheckProgram(host);
    registerStockBalancePrograms(host);
    registerInvoiceNotePrograms(host);
}

}  // namespace quvel::stock
