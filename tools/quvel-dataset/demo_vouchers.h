// quvel-dataset demo: fills the working month of a data set with vouchers of all seven kinds,
// each with posting lines and (for the six kinds that carry them) an invoice, some of them for
// a foreign-currency customer, entered through the same procedures as the voucher forms, so
// every voucher is one the program itself could have made.
#pragma once

#include <filesystem>

#include "platform/base/status.h"

namespace quvel::dataset {

// `root` is the program root holding DDATA1; the working month is the settings'. Adds a few
// customers to the month's catalog, then `vouchers` vouchers in turn of the seven kinds.
// Refuses a count the four-digit numbers cannot hold and stops at the first refused save.
Status fillDemoMonth(const std::filesystem::path& root, int vouchers);

}  // namespace quvel::dataset
