// The month-end programs as the program runs them: the closing-entry catalog
// buttoankctd_danhmuc (its list and form over the main window, the working month's chart open
// for the account lookups), and the closing run, its undo and the number shift with their Qt
// dialogs, which go into the command registry through the procedure library's registration
// (closing_programs.h), the same one the headless runner uses with its answered dialogs.
#pragma once

#include "shell/catalog/catalog_pattern.h"
#include "shell/catalog/forms/catalog_form.h"
#include "shell/program_host.h"

namespace quvel::closing::forms {

// The closing-entry catalog's maintenance program.
void buttoankctd_danhmuc(const shell::ProgramHost& host);
// Its add/edit form: the two accounts with the chart's lookup in `accounts`, the description and
// the note with its word.
shell::forms::FormDescription buttoankcForm(const shell::ProgramHost& host,
                                            shell::CatalogPattern& accounts);

// The dialogs are kept by the host's main window, which outlives every function.
// Requires: host.mainWindow and host.keys are set; `host` outlives the registry's use of them.
void registerClosingCommands(shell::ProgramHost& host);

}  // namespace quvel::closing::forms
