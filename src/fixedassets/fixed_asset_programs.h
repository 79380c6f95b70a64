// The fixed-asset programs that run from the procedure library, on the one program list. The
// catalogs', register's and disposals' programs open Qt forms and register from the forms
// library.
#pragma once

#include "shell/program_host.h"

namespace quvel::fixedassets {

// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerFixedAssetPrograms(shell::ProgramHost& host);

}  // namespace quvel::fixedassets
