// The programs of the trial balance and the statements put into the command registry from the
// procedure library, so that the program and the headless runner start the same ones:
// bang_cdps (dialog khoang_cap) and bctc (dialog khoang_thang_bctc, with the branch of each
// statement kind that is built), each named with its dialog's variables.
#pragma once

#include "shell/program_host.h"
#include "statements/khoang_thang_bctc.h"
#include "statements/statement_run.h"

namespace quvel::statements {

// bang_cdps and bctc, both asked of the host's dialog service.
// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerStatementPrograms(shell::ProgramHost& host);

// The branches of the statement kinds that are built, as bctc runs them.
const StatementBranches& statementBranches();

}  // namespace quvel::statements
