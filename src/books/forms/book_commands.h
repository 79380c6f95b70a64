// The book programs as the program runs them: the ledger books' dialogs are the Qt forms
// (ledger/forms) over the main window, with the catalogs' lookup lists of the host; the programs
// go into the command registry through the procedure library's registration (book_programs.h),
// the same one the headless runner uses with its answered dialogs.
#pragma once

#include "shell/program_host.h"

namespace quvel::books::forms {

// The dialogs are kept by the host's main window, which outlives every function.
// Requires: host.mainWindow is set; `host` outlives the registry's use of the programs.
void registerBookCommands(shell::ProgramHost& host);

}  // namespace quvel::books::forms
