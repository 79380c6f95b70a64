// The pay history hoso_luong and the summary pay sheet tonghop_luong: both consolidate a range of
// months (pay_range.h); the history then asks the employee codes and lists each employee's
// months with pay and months of service (layout hoso_luong), the summary lists one row per
// employee with the sums over the range and the count of months with pay (layout bangluong_th)
// and leaves a copy of its table in the report export folder. Shown in preview only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "payroll/pay_range.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// Steps shared by the programs over a range: the range asked and checked, NVTH and LUONG_TH
// built, then `rest` over them. The run ends quietly where the range does (every message
// shown); a failure is shown.
Status overConsolidatedRange(const shell::ProgramHost& host,
                             const std::function<Status(const ConsolidatedPay&)>& rest);

// How each report ends: its layout over LUONG_TH1 refilled with `rows`, titled with the range.
Status outputRangeRows(const shell::ProgramHost& host, const std::vector<RangePayRow>& rows,
                       const char* layout, const std::string& title, bool exportCopy);

Status hosoLuong(const shell::ProgramHost& host);
Status tonghopLuong(const shell::ProgramHost& host);

// Both, with their dialogs' variables. Requires: `host` outlives the registry's use of them.
void registerPayRangePrograms(shell::ProgramHost& host);

}  // namespace quvel::payroll
