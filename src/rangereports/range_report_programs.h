// The month-range reports put into the command registry from the procedure library, so that the
// program and the headless runner start the same ones: bang_cdps_nt (khoang_thang, then
// khoang_cap), named with its dialogs' variables.
#pragma once

#include "ledger/trial_balance_dialogs.h"
#include "shell/program_host.h"

namespace quvel::rangereports {

// Requires: `host`, `dialogs` and everything they refer to outlive the registry's use of the
// programs.
void registerRangeReportPrograms(shell::ProgramHost& host, ledger::TrialBalanceDialogs& dialogs);

}  // namespace quvel::rangereports
