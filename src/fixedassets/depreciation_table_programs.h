// The month's depreciation tables: the detail tables by department, asset code, group and
// method (khauhao_bophan, khauhao_matscd, khauhao_nhomts, khauhao_ppkh), the table by asset file
// (khauhao_hoso) and the one-line-per-key summaries (khauhao_bophan_th, khauhao_matscd_th,
// khauhao_nhomts_th, khauhao_ppkh_th). Each asks its key range, starting from the first and the
// last code of the key's catalog with the group range blank; after Cancel it ends with nothing
// written. Otherwise it stores the chosen bounds in the settings, purges the register's and the
// disposals' rows without a file number, rebuilds the month's rows into KH_HOSO
// (depreciation_rows.h), copies or sums them under the codes of the range into the key's table
// (depreciation_by_key.h) and shows the report in preview only, when there is a row to show.
// khauhao_matscd and khauhao_hoso copy KH_HOSO, khauhao_nhomts and khauhao_ppkh their key's
// table, into the report export folder, whether or not a report was shown.
#pragma once

#include "shell/program_host.h"

namespace quvel::fixedassets {

// Registers the nine programs with their dialogs' variables.
// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerDepreciationTablePrograms(shell::ProgramHost& host);

}  // namespace quvel::fixedassets
