// The programs of the trial balance and the statements put into the command registry from the
// procedure library, so that the program and the headless runner start the same ones: bang_cdps
// (dialog khoang_cap), named with its dialog's variables.
#pragma once

#include "ledger/trial_balance_dialogs.h"
#include "shell/program_host.h"

namespace quvel::statements {

// Requires: `host`, `dialogs` and everything they refer to outlive the registry's use of the
// programs.
void registerStatementPrograms(shell::ProgramHost& host, ledger::TrialBalanceDialogs& dialogs);

}  // namespace quvel::statements
