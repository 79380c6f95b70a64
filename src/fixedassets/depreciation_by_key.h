// The month's depreciation rows under the codes of a catalog: the department, asset code, group
// or method tables, computed as values from the rows of KH_HOSO. The detail copy gives every row
// of a code of the range, numbered per code, in the rows' stored order; the summary gives one line
// per code that has rows, numbered through the table, with the sums of the six amounts over every
// row kind and the key field left blank. Rows whose key is not in the catalog, or outside the
// range, are in neither. Each row carries the code's name from its catalog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "fixedassets/depreciation_rows.h"
#include "platform/base/status.h"
#include "platform/table/record_layout.h"
#include "platform/table/table.h"

namespace quvel::fixedassets {

enum class DepreciationKey {
    Department,  // mabophan, BOPHAN, KH_BOPHAN, tenbophan
    AssetCode,   // matscd, TSCD, KH_MATSCD, tentscd_c (and dvt on a summary line)
    Group,       // manhom, NHOMTSDM, KH_NHOMTS, tennhom
    Method,      // mappkh, PPKH, KH_PPKH, tenppkh
};

// A row of the key's catalog: its code and name as stored, and for TSCD its unit.
struct KeyEntry {
    std::string code, name, dvt;
};

// The codes kept, both ends included (plain character order, as stored).
struct KeyRange {
    std::string from, to;
};

// A row of a by-key table: the copied row (stt renumbered) and the name field.
struct KeyedRow {
    DepreciationRow row;
    std::string name;
};

// The by-key table's layout, and the walk's progress text (VNI), followed by the code without
// surrounding blanks.
const table::RecordLayout& keyedLayout(DepreciationKey key);
const std::string& keyProgressText(DepreciationKey key);

// The walk opens its progress with the number of catalog rows and steps once per code of the
// range. Requires: `catalog` in code order.
std::vector<KeyedRow> rowsByKey(const std::vector<DepreciationRow>& rows,
                                const std::vector<KeyEntry>& catalog, DepreciationKey key,
                                const KeyRange& range, const ProgressStarter& progress = {});
std::vector<KeyedRow> summaryByKey(const std::vector<DepreciationRow>& rows,
                                   const std::vector<KeyEntry>& catalog, DepreciationKey key,
                                   const KeyRange& range, const ProgressStarter& progress = {});

// The rows of one code, in their stored order.
using KeyRows = std::vector<const DepreciationRow*>;
using KeyVisit = std::function<void(const KeyEntry& entry, const KeyRows& rows)>;

// Walks the codes of `catalog` within `range` in order and hands each, with its rows (none: an
// empty list), to `visit`. The progress opens with the number of catalog rows and steps once per
// code of the range, telling `progressText` followed by the code without surrounding blanks.
// Requires: `catalog` in code order.
void walkKeyRange(const std::vector<DepreciationRow>& rows, const std::vector<KeyEntry>& catalog,
                  DepreciationKey key, const KeyRange& range, const std::string& progressText,
                  const ProgressStarter& progress, const KeyVisit& visit);

// The key's catalog in the order of its code tag.
Result<std::vector<KeyEntry>> readKeyCatalog(table::Table& catalog, DepreciationKey key);

// Empties the by-key table and writes `rows` into it in their order.
Status writeKeyedRows(table::Table& table, DepreciationKey key, const std::vector<KeyedRow>& rows);

}  // namespace quvel::fixedassets
