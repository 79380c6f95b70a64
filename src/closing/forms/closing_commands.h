// The month-end program that opens Qt forms: the closing-entry catalog buttoankctd_danhmuc (its
// list and form over the main window, the working month's chart open for the account lookups).
// The closing run, its undo and the number shift register from the procedure library
// (closing/closing_programs.h), their dialogs asked of the host's dialog service.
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

// Requires: host.mainWindow and host.keys are set; `host` outlives the registry's use of them.
void registerClosingCommands(shell::ProgramHost& host);

}  // namespace quvel::closing::forms
