// The copy both goods invoice programs make as they close: the working month's NLDM, KHDM,
// HHXK, XKCT, HHNK and NKCT into the data folder's BAK, under the backup note.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "platform/base/prompter.h"
#include "platform/base/status.h"

namespace quvel::stock {

// The six families, in the order they are copied.
const std::vector<std::string_view>& invoiceBackupTables();

// The note "Chöông trình ñang copy döï phoøng! " (mode 400, 1000 ms), then the copy; a copy
// that fails is shown and returned.
Status backupInvoiceTables(const std::filesystem::path& dataFolder, data::Period period,
                           Prompter& prompter);

}  // namespace quvel::stock
