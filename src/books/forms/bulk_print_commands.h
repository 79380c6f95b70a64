// The bulk print as the program runs it: its dialog is the Qt form (bulk_print_dialogs_qt.h)
// over the main window, and the program goes into the command registry through the procedure
// library's registration (bulk_print.h), the same one the headless runner uses with its answered
// dialog.
#pragma once

#include "shell/program_host.h"

namespace quvel::books::forms {

// The dialog is kept by the host's main window, which outlives every function.
// Requires: host.mainWindow is set; `host` outlives the registry's use of the program.
void registerBulkPrintCommands(shell::ProgramHost& host);

}  // namespace quvel::books::forms
