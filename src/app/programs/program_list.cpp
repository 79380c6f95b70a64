/*
 * Hands one host to the registration function of each subsystem, so that the programs they add
 * share its context, services and dialogs. The two functions are independent: neither calls the
 * other, and a caller that wants both sets of programs makes both calls on the same host.
 */
#include "app/programs/program_list.h"

#include "books/book_cover.h"
#include "books/book_programs.h"
#include "books/bulk_print.h"
#include "closing/closing_programs.h"
#include "fixedassets/fixed_asset_programs.h"
#include "fixedassets/rolled_depreciation.h"
#include "payroll/pay_slip.h"
#include "payroll/payroll_programs.h"
#include "rangereports/range_journal_programs.h"
#include "rangereports/range_report_programs.h"
#include "rangereports/range_search_programs.h"
#include "shell/main/shell_programs.h"
#include "statements/statement_programs.h"
#include "statements/template_reload_programs.h"
#include "statements/vat_list_programs.h"
#include "stock/invoice_print_programs.h"
#include "stock/note_print_programs.h"
#include "stock/stock_programs.h"
#include "vouchers/voucher_print_programs.h"

namespace quvel::programs {

void registerProcedurePrograms(shell::ProgramHost& host, const ProgramWindows& windows) {
    // A hook set on the host itself: code that holds only the host can reach the fixed assets
    // routine through it. It is filled before the registrations that receive the host.
    host.carriedDepreciation = fixedassets::rolledDepreciation;
    shell::registerShellPrograms(host);
    books::registerBookPrograms(host);
    books::registerBulkPrintPrograms(host);
    books::registerCoverPrograms(host);
    closing::registerClosingPrograms(host);
    statements::registerStatementPrograms(host);
    statements::registerVatListPrograms(host);
    // Only the reference inside `windows` is handed on, so the struct may be a temporary, as in
    // wireCommands; the window itself must live on.
    statements::registerTemplatePrograms(host, windows.templates);
    rangereports::registerRangeReportPrograms(host);
    rangereports::registerRangeBookPrograms(host);
    rangereports::registerRangeSearchPrograms(host, windows.postingList);
    rangereports::registerRangeJournalPrograms(host);
    stock::registerStockPrograms(host);
    fixedassets::registerFixedAssetPrograms(host);
    payroll::registerPayrollPrograms(host);
}

// wireCommands leaves this call out.
void registerHeadlessOnlyPrograms(shell::ProgramHost& host) {
    vouchers::registerVoucherPrintPrograms(host);
    stock::registerNotePrintPrograms(host);
    stock::registerInvoicePrintPrograms(host);
    payroll::registerPaySlipPrograms(host);
}

}  // namespace quvel::programs
