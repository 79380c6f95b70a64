// Two lists over a range of months, each opened by the range reports' steps (the month range,
// the consolidation, the file selection over the consolidated register): tang_giam, the files
// that came into the books, the cost changes and the disposals of the range (increase_list.h)
// in KH_HOSO, shown as TANG_GIAM whenever the consolidated register has a file; and
// quatrinh_kh_hoso, one file's rows month by month (file_history.h) in QTRINH_KH, shown as
// quatrinh_kh_hoso when the file stands in a month of the range. Both in preview only, from the
// fixed-asset report folder; neither changes a register.
#pragma once

#include "shell/program_host.h"

namespace quvel::fixedassets {

// Registers tang_giam and quatrinh_kh_hoso with the variables of both their dialogs.
// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerRangeListPrograms(shell::ProgramHost& host);

}  // namespace quvel::fixedassets
