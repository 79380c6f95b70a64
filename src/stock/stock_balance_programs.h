// The receipts-issues-balances report of the working month (bcnxt) and of a range of months
// (bcnxt_th). bcnxt asks the item and group ranges in khoang_nl1, rebuilds the month's movement
// journal DLNX (NXTH) and lists each item of the month's catalog with its movements of the
// journal. bcnxt_th asks the months in khoang_tg (every month needing its NLDM, NLNK and NLXK),
// builds the range's item table NLTH and the table NXTH of each month's receipts and issues per
// item of that month's catalog, asks the ranges in khoang_nl1_nt over NLTH and lists each item
// with the sums over the months and the average prices. Both write DLBCNXT (stock_balance.h),
// show their layout in preview and then with the printer prompt, and copy the table into the
// report export folder. Cancel, a blank field or an empty catalog end a run quietly.
#pragma once

#include <filesystem>
#include <vector>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "shell/program_host.h"

namespace quvel::stock {

// NXTH's rows for the months in order: for each month, one row per item of its catalog (in code
// order) with the sums of its receipt and issue lines, after which the month's note is shown.
Result<std::vector<table::RowValues>> rangeMoveRows(const std::filesystem::path& dataFolder,
                                                    const std::vector<data::Period>& months,
                                                    Prompter& prompter);

Status bcnxt(const shell::ProgramHost& host);
Status bcnxt_th(const shell::ProgramHost& host);

// Registers bcnxt (masp1 masp2 manhom1 manhom2) and bcnxt_th (also th1 nm1 th2 nm2).
// Requires: `host` and everything it refers to outlive the registry's use of the programs.
void registerStockBalancePrograms(shell::ProgramHost& host);

}  // namespace quvel::stock
