// The month's VAT invoice lists put into the command registry from the procedure library, so
// that the program and the headless runner start the same ones: bk_02gtgt (dialog
// khoang_daura) and bk_03gtgt (dialog khoang_dauvao), each named with its dialog's variables.
#pragma once

#include "shell/program_host.h"

namespace quvel::statements {

// Requires: `host` and everything it refers to outlives the registry's use of the
// programs.
void registerVatListPrograms(shell::ProgramHost& host);

}  // namespace quvel::statements
