// What a voucher list program does after its screen closed: the month's six core tables are
// copied into the backup folder BAK of the data folder, replacing the copies of the previous
// exit, and then, on a machine without the workstation catalog, their origin marks are blanked
// (so the backup keeps the marks the live tables lose).
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "shell/month_backup.h"

namespace quvel::vouchers {

// The month's tables the exit copies: CT, CTCT, TK, KHDM, HDDV and HDDR, in that order.
const std::vector<std::string_view>& backedUpTables();

// The exit steps: the backup note and the backup (shell::backupMonthTablesShown), then the
// origin reset. A failed copy or reset is shown as a message and returned, never passed over.
Status finishVoucherList(const std::filesystem::path& dataFolder, data::Period period,
                         Prompter& prompter);

}  // namespace quvel::vouchers
