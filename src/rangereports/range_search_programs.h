// The VAT lists over a range of months and the searches of posting lines put into the command
// registry from the procedure library, so that the program and the headless runner start the
// same ones, each named with its dialogs' variables: bk_02gtgt_nt, bk_03gtgt_nt (khoang_thang,
// then khoang_daura or khoang_dauvao), bk_02gtgt_nhom, bk_03gtgt_nhom (khoang_thang, then
// khoang_nhom), tim_sotien and tim_doiung (khoang_ngay, then khoang_sotien or khoang_tk_nt1).
#pragma once

#include "rangereports/posting_search.h"
#include "shell/program_host.h"

namespace quvel::rangereports {

// Requires: `host`, the list and everything they refer to outlive the registry's
// use of the programs.
void registerRangeSearchPrograms(shell::ProgramHost& host, PostingListView& list);

}  // namespace quvel::rangereports
