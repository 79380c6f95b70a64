// The template reload as the program runs it: the dialog mau_bctc and the template lists are the
// Qt forms over the main window, and cn_mau_bctc goes into the command registry through the
// procedure library's registration (template_reload_programs.h), the same one the headless
// runner uses with its answered dialog.
#pragma once

#include "shell/program_host.h"

namespace quvel::statements::forms {

// Requires: host.mainWindow and host.keys are set; `host` outlives the registry's use of the
// program.
void registerTemplateCommands(shell::ProgramHost& host);

}  // namespace quvel::statements::forms
