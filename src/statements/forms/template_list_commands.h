// The template reload as the program runs it: its dialog mau_bctc is asked of the host's dialog
// service, the template lists it ends on are the Qt list windows over the main window, and
// cn_mau_bctc goes into the command registry through the procedure library's registration
// (template_reload_programs.h), the same one the headless runner uses with no list shown.
#pragma once

#include "shell/program_host.h"

namespace quvel::statements::forms {

// Requires: host.mainWindow and host.keys are set; `host` outlives the registry's use of the
// program.
void registerTemplateCommands(shell::ProgramHost& host);

}  // namespace quvel::statements::forms
