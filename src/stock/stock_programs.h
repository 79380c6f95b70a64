// The stock side's programs that run from the procedure library, on the one program list: each
// stock program's registration is one line here. The notes' and the catalogs' list programs open
// Qt forms and register from the forms library.
#pragma once

#include "shell/program_host.h"

namespace quvel::stock {

// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerStockPrograms(shell::ProgramHost& host);

}  // namespace quvel::stock
