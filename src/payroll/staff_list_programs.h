// The eight staff lists, one frame over a table of members: each reads the working month's NV
// (and the catalogs; the month comparisons the previous month's NV too), asks its dialog when it
// has one, refills its work table in the data folder with the rows of payroll/staff_lists.h and
// shows its layout of the payroll report folder in preview. A cancelled dialog or a blank bound
// ends the run without output; the comparisons refuse a working month whose previous month has
// no employee table with the note "Thaùng tröôùc khoâng coù soá lieäu!".
//   ds_nv_dongbh1 (BC1, layout bc1)   ds_nv_dongbh2 (BC1, bc2)
//   ds_nv_hethan (BC14, bc14: khoang_ngay2, the date kept in denngay)
//   ds_nv_hientai (DS_NV_HIENTAI, ds_nv_hientai)
//   ds_nv_sinhnhat (DS_NV_HIENTAI, BC9: khoang_ngay2 asking a period, kept in tungay, denngay)
//   hoso_nv (HOSO_NV, hoso_nv: khoang_nv4)
//   tang_giam_lcb (TANG_GIAM_LCB, bc12)   tang_giam_nv (TANG_GIAM_NV, bc11)
#pragma once

#include <string>

#include "shell/program_host.h"

namespace quvel::payroll {

const std::string& noPreviousMonthMessage();

// All eight, with their dialogs' variables. Requires: `host` outlives the registry's use.
void registerStaffListPrograms(shell::ProgramHost& host);

}  // namespace quvel::payroll
