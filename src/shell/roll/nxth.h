// NXTH, the stock movement journal: the work table DLNX rebuilt from a month's stock receipt
// lines NLNK (marked "N") and issue lines NLXK (marked "X"), all receipts first, each with its
// description and contra account. The stock carry reads it for each item's movements; the stock
// books and card read it too. It leaves the menu to the function that runs it.
#pragma once

#include <filesystem>

#include "data/period.h"
#include "platform/base/status.h"

namespace quvel::shell {

// Replaces the whole content of `dataFolder`/DLNX with the month's lines (deleted lines skipped,
// lines with a blank item code dropped).
// Requires: the month's NLNK and NLXK and DLNX exist in `dataFolder`.
Status NXTH(const std::filesystem::path& dataFolder, data::Period month);

}  // namespace quvel::shell
