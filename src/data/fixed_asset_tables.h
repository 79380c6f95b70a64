// Record layouts of the fixed-asset tables that change with the month: the asset register (one row
// per asset file, with the month's depreciation) and the month's disposals. Both are period tables
// (stem + MMYYYY, one file per working month).
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& assetRegisterLayout();  // KHTS, tag MAHOSO
const table::RecordLayout& assetDisposalLayout();  // GIAM, tag MAHOSO (several rows per file)

// The two layouts above, in that order.
const std::vector<const table::RecordLayout*>& fixedAssetLayouts();

}  // namespace quvel::data
