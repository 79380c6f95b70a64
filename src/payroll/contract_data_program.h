// tao_hdld, the labour-contract data: after the employee range (khoang_nv4, from the month's
// first to its last code), DULIEU_INHD is refilled with the contract rows of the range, the
// employees without particulars are listed in KQKT_LUONG and shown by kqkt_luong1, and the
// table is copied into the export folder (made when missing) for the contract printing outside
// the program. Both tables are emptied before the dialog: a cancelled run leaves them empty and
// exports nothing.
#pragma once

#include "platform/base/status.h"
#include "shell/program_host.h"

namespace quvel::payroll {

Status tao_hdld(const shell::ProgramHost& host);

}  // namespace quvel::payroll
