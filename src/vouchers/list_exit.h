// What a voucher list program does after its screen closed: the month's six core tables are
// copied into the backup folder BAK of the data folder, replacing the copies of the previous
// exit, and then, on a machine without the workstation catalog, their origin marks are blanked
// (so the backup keeps the marks the live tables lose).
#pragma once

#include <filesystem>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"

namespace quvel::vouchers {

// CT, CTCT, TK, KHDM, HDDV and HDDR of the month, in that order, each with its memo file, into
// dataFolder/BAK (made when missing) under the same names. Stops at the first copy that fails
// and says which.
Status backupMonthTables(const std::filesystem::path& dataFolder, data::Period period);

// The exit steps: the backup note, the backup and the origin reset. A failed copy or reset is
// shown as a message and returned, never passed over.
Status finishVoucherList(const std::filesystem::path& dataFolder, data::Period period,
                         Prompter& prompter);

}  // namespace quvel::vouchers
