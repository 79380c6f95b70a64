// Record layouts of the fixed-asset tables. Two change with the month: the asset register (one row
// per asset file, with the month's depreciation) and the month's disposals, period tables (stem +
// MMYYYY, one file per working month). Four catalogs serve every month: asset codes, asset groups,
// departments (shared with payroll) and depreciation methods. The depreciation check's result
// table is emptied and refilled by each run, as are the depreciation reports' work tables: the
// month's rows and their copies under a department, asset code, group or method, and the register
// and disposals consolidated over a range of months, in the data folder, not per month.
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
// KH_HOSO, no tag: the file rows, then the cost-change rows, then the disposal rows.
const table::RecordLayout& depreciationRowsLayout();
// The rows under one key, or one summary line per key, with the key's name from its catalog.
const table::RecordLayout& departmentDepreciationLayout();  // KH_BOPHAN, tenbophan
const table::RecordLayout& assetCodeDepreciationLayout();   // KH_MATSCD, tentscd_c
const table::RecordLayout& groupDepreciationLayout();       // KH_NHOMTS, tennhom
const table::RecordLayout& methodDepreciationLayout();      // KH_PPKH, tenppkh
// The register and the disposals consolidated over a range of months, each with the month of
// its row (thang, MM/YYYY): the register with one row per file and its months of depreciation
// (tgsdtn), the disposals of every month, and every month's register rows as stored.
const table::RecordLayout& consolidatedRegisterLayout();   // KHTSTH, tag MAHOSO
const table::RecordLayout& consolidatedDisposalLayout();   // GIAMTH, tag MAHOSO
const table::RecordLayout& registerHistoryLayout();        // KHTSTH_CU, tag MAHOSO
// The range reports' results: one line per department or group with the opening, increase,
// decrease and closing of cost and accumulated depreciation; one file's rows month by month.
const table::RecordLayout& increaseDecreaseLayout();  // TANGGIAM, no tag
const table::RecordLayout& fileHistoryLayout();       // QTRINH_KH, no tag
// The month's file lists, in file-number order: the old files with their method's name, every
// file with its particulars, note, picture and the names of its department and method, and one
// asset card per file with the name of the department using it.
const table::RecordLayout& methodRegistrationLayout();  // DANGKY_PPKH, no tag
const table::RecordLayout& fileListingLayout();         // HOSO_TSCD, no tag
const table::RecordLayout& assetCardLayout();           // THE_TSCD, no tag

// The layouts above, in that order.
const std::vector<const table::RecordLayout*>& fixedAssetLayouts();

}  // namespace quvel::data
