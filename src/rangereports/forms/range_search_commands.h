// The VAT lists over a range of months and the posting searches as the program runs them: their
// dialogs are the host's (the one form of shell forms), the list of the lines found this folder's
// form, over the main window; the programs go into the command registry through the procedure library's
// registration (range_search_programs.h), the same one the headless runner uses.
#pragma once

#include "shell/program_host.h"

namespace quvel::rangereports::forms {

// The list is kept by the host's main window, which outlives every function.
// Requires: host.mainWindow is set; `host` outlives the registry's use of the programs.
void registerRangeSearchCommands(shell::ProgramHost& host);

}  // namespace quvel::rangereports::forms
