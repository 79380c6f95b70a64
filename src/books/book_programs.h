// The six book programs of the working month put into the command registry from the procedure
// library, so that the program and the headless runner start the same ones: socai_chitiet,
// socai_tonghop (dialog khoang_tk), so_quy, so_tiengoi (chitiet_soquy), chitiet_cn and tonghop_cn
// (chitiet_cn), each named with its dialog's variables; and the general journal so_nkc
// (khoang_ngay) and the voucher register bangke_ct (khoang_ngay1). The cash books, the journal
// and the register ask the host's dialog service.
#pragma once

#include "ledger/book_dialogs.h"
#include "shell/program_host.h"

namespace quvel::books {

// Requires: `host`, `dialogs` and everything they refer to outlive the registry's use of the
// programs.
void registerBookPrograms(shell::ProgramHost& host, ledger::BookDialogs& dialogs);

}  // namespace quvel::books
