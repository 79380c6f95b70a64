// The trial balance and the statements as the program runs them: the level dialog is the Qt form
// (ledger/forms) over the main window, the statement run's dialog the host's dialog service, and
// the programs go into the command registry through the procedure library's registration
// (statement_programs.h), the same one the headless runner uses with its answered dialogs.
#pragma once

#include "shell/program_host.h"

namespace quvel::statements::forms {

// The dialogs are kept by the host's main window, which outlives every function.
// Requires: host.mainWindow is set; `host` outlives the registry's use of the programs.
void registerStatementCommands(shell::ProgramHost& host);

}  // namespace quvel::statements::forms
