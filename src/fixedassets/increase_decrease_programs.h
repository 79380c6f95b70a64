// The increase/decrease analyses over a range of months: phantich_tanggiam_bophan (one line per
// department) and phantich_tanggiam_nhomts (one line per asset group). Each asks the month range
// on the working month and checks it, consolidates the range's registers and disposals, then asks
// its key range from the first and the last code of its catalog (the department function with
// the group range blank); Cancel or a blank bound ends it there, the chosen bounds kept. It then
// builds the range's rows into KH_HOSO, the range's first month their reference
// (depreciation_rows.h), sums them into TANGGIAM (increase_decrease.h) and shows the report of
// the fixed-asset report folder in preview only, when there is a line to show.
#pragma once

#include "shell/program_host.h"

namespace quvel::fixedassets {

// Registers the two programs with the variables of both their dialogs.
// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerIncreaseDecreasePrograms(shell::ProgramHost& host);

}  // namespace quvel::fixedassets
