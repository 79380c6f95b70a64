// The rows of a month table whose key field is blank, left behind by a form closed half-typed:
// the programs that list the table delete them when they open.
#pragma once

#include <string_view>

#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::shell {

// Deletes the rows whose `field` is blank and packs the table when any row is deleted, which
// also drops for good the rows deleted earlier.
Status purgeBlankRows(table::Table& table, std::string_view field);

}  // namespace quvel::shell
