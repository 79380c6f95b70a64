// The month-range reports as the program runs them: the month-range dialog is the host's (shell
// forms), the level dialog and the dialogs of the ledgers and debt books the Qt forms
// (ledger/forms) over the main window, and the programs go into the command registry through the
// procedure library's registration (range_report_programs.h), the same one the headless runner
// uses with its answered dialogs.
#pragma once

#include "shell/program_host.h"

namespace quvel::rangereports::forms {

// The dialogs are kept by the host's main window, which outlives every function.
// Requires: host.mainWindow is set; `host` outlives the registry's use of the programs.
void registerRangeReportCommands(shell::ProgramHost& host);

}  // namespace quvel::rangereports::forms
