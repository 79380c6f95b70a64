// The general journal and the cash book over a range of months put into the command registry
// from the procedure library, so that the program and the headless runner start the same ones:
// so_nkc_nt (khoang_thang) and so_quy_nt (khoang_thang, then chitiet_soquy), named with their
// dialogs' variables.
#pragma once

#include "ledger/book_dialogs.h"
#include "shell/program_host.h"

namespace quvel::rangereports {

// Requires: `host`, `dialogs` and everything they refer to outlive the registry's use of the
// programs.
void registerRangeJournalPrograms(shell::ProgramHost& host, ledger::BookDialogs& dialogs);

}  // namespace quvel::rangereports
