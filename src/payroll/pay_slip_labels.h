// luong_in_nhan, the pay-slip labels: the label layout phieuluong_n of the payroll report folder
// shown in preview over the rows the pay slip or the last month pay sheet left in ND1_LUONG,
// several labels a page. It changes no table and leaves the menu as it is.
#pragma once

#include "platform/base/status.h"
#include "shell/program_host.h"

namespace quvel::payroll {

Status luong_in_nhan(const shell::ProgramHost& host);

}  // namespace quvel::payroll
