// The template reload put into the command registry from the procedure library, so that the
// program and the headless runner start the same one: cn_mau_bctc (dialog mau_bctc, variable
// loaibc1, asked of the host's dialog service), ending on `list`.
#pragma once

#include "shell/program_host.h"
#include "statements/template_reload_dialogs.h"

namespace quvel::statements {

// Requires: `host`, `list` and everything they refer to outlive the registry's use of the
// programs.
void registerTemplatePrograms(shell::ProgramHost& host, TemplateListView& list);

}  // namespace quvel::statements
