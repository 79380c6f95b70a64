// The depreciation reports over a range of months: the summaries by department, asset code,
// group and method (khauhao_bophan_nt, khauhao_matscd_nt, khauhao_nhomts_nt, khauhao_ppkh_nt)
// and the table by asset file (khauhao_hoso_nt). Each asks the month range and consolidates the
// register and the disposals of its months (range_report_run.h), then asks its key range from the
// first and the last code of the key's catalog (of the consolidated register for the files),
// with the group range blank. The depreciation rows are built from the consolidated register,
// with each file's totals over the range, and its disposals: the summaries sum them per code
// with the working month as the month that makes a file new; the table by asset file limits them
// to its file and group ranges, takes the range's first month as that month, and carries each
// file's months with depreciation and the range title in its rows. Reports are shown in preview
// only. The table by asset file prints one of three layouts by its report kind (the
// depreciation table, the allocation tables of accounts 142 and 242), shown whenever the
// consolidated register has a file; it and khauhao_matscd_nt copy their work table into the
// report export folder on every run that reaches the rows.
#pragma once

#include "shell/program_host.h"

namespace quvel::fixedassets {

// Registers the five programs with the variables of both their dialogs.
// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerRangeDepreciationPrograms(shell::ProgramHost& host);

}  // namespace quvel::fixedassets
