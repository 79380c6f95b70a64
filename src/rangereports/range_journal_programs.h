// The general journal and the cash book over a range of months put into the command registry
// from the procedure library, so that the program and the headless runner start the same ones:
// so_nkc_nt (khoang_thang) and so_quy_nt (khoang_thang, then chitiet_soquy), named with their
// dialogs' variables and asked of the host's dialog service.
#pragma once

#include "shell/program_host.h"

namespace quvel::rangereports {

// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerRangeJournalPrograms(shell::ProgramHost& host);

}  // namespace quvel::rangereports
