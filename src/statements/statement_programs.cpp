#include "statements/statement_programs.h"

#include "ledger/khoang_cap.h"
#include "shell/reports/range_variables.h"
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
    static const StatementBranches branches = makeBranches();
    return branches;
}

void registerStatementPrograms(shell::ProgramHost& host) {
    shell::ProgramHost* h = &host;
    host.context.registry.addProgram("bang_cdps", shell::rangeVariableNames<ledger::KhoangCap>(),
                                     [h] { return bang_cdps(h->context, h->reports, h->dialogs); });
}

void registerStatementPrograms(shell::ProgramHost& host, StatementDialogs& statementDialogs) {
    registerStatementPrograms(host);
    shell::ProgramHost* h = &host;
    StatementDialogs* s = &statementDialogs;
    host.context.registry.addProgram("bctc", shell::rangeVariableNames<KhoangThangBctc>(), [h, s] {
        return bctc(h->context, h->reports, *s, statementBranches());
    });
}

}  // namespace quvel::statements
