// Record layouts of the fixed-asset tables. Two change with the month: the asset register (one row
// per asset file, with the month's depreciation) and the month's disposals, period tables (stem +
// MMYYYY, one file per working month). Four catalogs serve every month: asset codes, asset groups,
// departments (shared with payroll) and depreciation methods. The depreciation check's result
// table is emptied and refilled by each run.
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& assetRegisterLayout();  // KHTS, tag MAHOSO
const table::RecordLayout& assetDisposalLayout();  // GIAM, tag MAHOSO (several rows per file)
const table::RecordLayout& assetCodeLayout();      // TSCD, tag MATSCD
const table::RecordLayout& assetGroupLayout();     // NHOMTSDM, tag MANHOM
const table::RecordLayout& departmentLayout();     // BOPHAN, tag MABOPHAN
const table::RecordLayout& depreciationMethodLayout();  // PPKH, tag MAPPKH
// KQKTTS, no tag: the rows stand in file-number order as the check writes them.
const table::RecordLayout& depreciationCheckLayout();

// The layouts above, in that order.
const std::vector<const table::RecordLayout*>& fixedAssetLayouts();

}  // namespace quvel::data
