// The shell's programs that talk to the user through the Prompter and the range dialogs alone,
// put into the command registry from the procedure library so that the program and the headless
// runner start the same ones: the catalog list reports dmkh, dmtk and dmnhom, and the month roll
// ThangTiep and ThangTruoc. (The catalogs, the settings form and the menu's own functions open
// Qt forms: the shell's forms library registers them.)
#pragma once

#include "shell/program_host.h"

namespace quvel::shell {

// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerShellPrograms(ProgramHost& host);

}  // namespace quvel::shell
