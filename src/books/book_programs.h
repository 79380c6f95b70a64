// The book programs of the working month put into the command registry from the procedure
// library, so that the program and the headless runner start the same ones: socai_chitiet,
// socai_tonghop (dialog khoang_tk), chitiet_cn and tonghop_cn (chitiet_cn), so_quy, so_tiengoi
// (chitiet_soquy), the general journal so_nkc (khoang_ngay) and the voucher register bangke_ct
// (khoang_ngay1), each named with its dialog's fields and asking the host's dialog service.
#pragma once

#include "shell/program_host.h"

namespace quvel::books {

// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerBookPrograms(shell::ProgramHost& host);

}  // namespace quvel::books
