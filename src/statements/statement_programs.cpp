#include "statements/statement_programs.h"

#include "shell/reports/range_variables.h"
#include "statements/bang_cdps.h"

namespace quvel::statements {

void registerStatementPrograms(shell::ProgramHost& host, ledger::TrialBalanceDialogs& dialogs) {
    shell::ProgramHost* h = &host;
    ledger::TrialBalanceDialogs* d = &dialogs;
    host.context.registry.addProgram("bang_cdps", shell::rangeVariableNames<ledger::KhoangCap>(),
                                     [h, d] { return bang_cdps(h->context, h->reports, *d); });
}

}  // namespace quvel::statements
