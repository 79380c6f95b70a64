// The note the statement run gives before a statement when the closing entries have not been
// posted: the leaf accounts of classes 5 to 9 (revenue, costs, other income and expenses, the
// result) whose balance at the end of the range is not 0, read from the gathered TKTH (their
// openings) and CTCTTH (the range's lines). Their balances would leave the income statement at
// 0 and the balance sheet off by the range's result.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ledger/trial_balance.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"

namespace quvel::statements {

// The numbers (trimmed) of the leaf accounts of `chart` that begin with 5 to 9 and whose
// opening plus the movements leaves a debit or a credit balance, in the chart's order.
// Requires: movements.finish() was called (readMovements does).
std::vector<std::string> unclosedAccounts(const std::vector<ledger::ChartAccount>& chart,
                                          const ledger::AccountSums& movements);

// The note naming them (VNI): "Các tài khoản loại 5 đến 9 còn số dư cuối kỳ: 5111, 632. Hãy
// thực hiện bút toán kết chuyển trước khi lập báo cáo."
std::string unclosedAccountsNote(const std::vector<std::string>& accounts);

// The note shown over TKTH and CTCTTH of the data folder when any account is unclosed; nothing
// when none is. A table that cannot be read is an error that names it.
Status noteUnclosedAccounts(const std::filesystem::path& dataFolder, Prompter& prompter);

}  // namespace quvel::statements
