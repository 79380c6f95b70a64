// The settings row as the month roll reads and writes it: the receivable and payable accounts
// the customer carry needs, and the working month it moves.
#pragma once

#include <filesystem>

#include "data/period.h"
#include "platform/base/status.h"
#include "shell/roll/carry_ledger.h"

namespace quvel::shell {

// BienChung.tk_phaithu and tk_phaitra; refused when the table or its row is missing or either
// account is blank (the customer carry would then match lines without an account).
Result<LedgerAccounts> readLedgerAccounts(const std::filesystem::path& dataFolder);

// BienChung.thang and nam := the month's texts ("05", "2007").
// Requires: isValidPeriod(month).
Status writeWorkingMonth(const std::filesystem::path& dataFolder, data::Period month);

}  // namespace quvel::shell
