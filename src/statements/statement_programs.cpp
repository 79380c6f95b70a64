/*
 * Puts the trial balance and the statement run into the host's command registry. The set of
 * branches ties the statement kinds to the functions that compute them, and is handed to bctc when
 * the program starts, not at registration.
 */
#include "statements/statement_programs.h"

#include "ledger/khoang_cap.h"
#include "shell/dialogs/dialog_service.h"
#include "statements/balance_sheet.h"
#include "statements/bang_cdps.h"
#include "statements/budget_obligations.h"
#include "statements/cash_flow_branches.h"
#include "statements/income_statement.h"
#include "statements/tax_settlement.h"

namespace quvel::statements {

namespace {

StatementBranches makeBranches() {
    StatementBranches branches;
    branches.balanceSheet = balanceSheet;
    branches.kqkd = kqkd;
    branches.kqkd48 = kqkd48;
    branches.kqkdMau2 = kqkdMau2;
    branches.tkqt = tkqt;
    branches.nsnn = nsnn;
    branches.lctt = lctt;
    branches.lcttGt = lcttGt;
    return branches;
}

}  // namespace

const StatementBranches& statementBranches() {
    // Built on the first call and kept until the program ends, since bctc holds a pointer to one
    // of its branches while it runs.
    static const StatementBranches branches = makeBranches();
    return branches;
}

void registerStatementPrograms(shell::ProgramHost& host) {
    // The programs start after this function has returned; each keeps its own copy of this pointer
    // and reaches context, reports and dialogs through it.
    shell::ProgramHost* h = &host;
    host.context.registry.addProgram("bang_cdps", shell::dialogFieldNames<ledger::KhoangCap>(),
                                     [h] { return bang_cdps(h->context, h->reports, h->dialogs); });
    host.context.registry.addProgram("bctc", shell::dialogFieldNames<KhoangThangBctc>(), [h] {
        return bctc(h->context, h->reports, h->dialogs, statementBranches());
    });
}

}  // namespace quvel::statements
