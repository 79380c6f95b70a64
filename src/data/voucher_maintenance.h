// Two housekeeping steps on the voucher tables that several programs run: the blank-row purge
// (a row whose number fields are all blank belongs to no voucher and is removed when a voucher
// list opens) and the origin reset (a single machine keeps no merge marks: without the
// workstation catalog MAYDM, the month's tables lose their uutien marks when a voucher list
// closes).
#pragma once

#include <filesystem>

#include "data/period.h"
#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::data {

// Deletes every row whose voucher number fields are all blank, then packs the table, which also
// removes the rows that were marked deleted before. The number fields are those of the seven
// that the table has: seven on CT and CTCT, three on HDDR and HDDV. Any filter of the table is
// cleared (the purge must see every row); the table is left on its first row.
// Requires: `table` opened for writing.
Status purgeBlankVoucherRows(table::Table& table);

// True when a row of the table that is not deleted holds a merge mark (uutien not blank), seen
// past any filter; a table without uutien is an error. The table is left on its first row.
Result<bool> hasOriginMarks(table::Table& table);

// Sets uutien to three blanks on every row of the table.
// Requires: `table` opened for writing. Any filter is cleared; the table is left on its first row.
Status clearOriginMarks(table::Table& table);

// The origin reset of a month: when `dataFolder` holds no workstation catalog (MAYDM.DBF, any
// case), clears the origin marks of the month's CT, CTCT, HDDR, HDDV, TK and KHDM, opening and
// closing each in turn; with the catalog present nothing is touched. Stops at the first table
// that cannot be opened or written and says which.
// Requires: isValidPeriod(period).
Status resetOriginMarksIfStandalone(const std::filesystem::path& dataFolder, Period period);

// True when `dataFolder` holds the workstation catalog MAYDM (name matched without regard to case).
bool hasWorkstationCatalog(const std::filesystem::path& dataFolder);

}  // namespace quvel::data
