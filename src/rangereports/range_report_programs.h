// The month-range reports put into the command registry from the procedure library, so that the
// program and the headless runner start the same ones, each named with its dialogs' variables:
// bang_cdps_nt (khoang_thang, then khoang_cap), and the ledgers and debt books over a range:
// socai_chitiet_nt and socai_tonghop_nt (khoang_thang, then khoang_tk_nt), socai_ct_ngay
// (khoang_ngay, then khoang_tk_nt), chitiet_cn_nt and tonghop_cn_nt (khoang_thang, then
// chitiet_cn_nt).
#pragma once

#include "shell/program_host.h"

namespace quvel::rangereports {

// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerRangeReportPrograms(shell::ProgramHost& host);
void registerRangeBookPrograms(shell::ProgramHost& host);

}  // namespace quvel::rangereports
