// The closing-entry catalog buttoankc: one table for every month, in the data folder, of the
// account pairs the month-end closing posts from (closing_run.h). What a row does follows from
// its two accounts alone (closing_rules.h); its note loaikc ("KQKD" business result, "GTSX"
// production cost) is shown and required but read by nothing.
#pragma once

#include <string_view>

#include "platform/table/record_layout.h"

namespace quvel::closing {

inline constexpr std::string_view kClosingEntryFile = "buttoankc.DBF";
inline constexpr int kClosingAccountWidth = 8;

// tkno, tkco (text 8), diengiai (text 60), loaikc (text 4); tag tkno. The layout stands with the
// other catalogs' in the shared layouts (data/catalog_tables.h), so that the programs that open a
// table by name find it.
const table::RecordLayout& closingEntryLayout();
// Debit account followed by credit account: the order of the list and of the closing run.
const table::TagDef& closingPairOrder();

}  // namespace quvel::closing
