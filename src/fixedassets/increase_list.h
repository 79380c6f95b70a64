// The increases and decreases of a range of months (tang_giam) as rows of KH_HOSO, from the
// register consolidated over the range: one "hsmoi" row per file that came into the books in the
// range, one "dc_ng" row per file whose cost changes over the range add up to a non-zero total,
// one "hsgiam" row per disposal row of the range; old files get no row. A file is new when the
// month of its invoice date ngayhd (by the register's closing-day rule: a December date stays in
// December) is the range's first month or later; a blank invoice date is old. The cost-change
// rows carry the change in thanhtien only; a disposal row takes the depreciation the disposal
// stored. Nothing is summed.
#pragma once

#include <string>
#include <vector>

#include "data/period.h"
#include "fixedassets/depreciation_rows.h"

namespace quvel::fixedassets {

// The new files' progress text (VNI), followed by the file number.
const std::string& increaseProgressText();

// The caption of a block of the list, which its rows carry in tieude for the layout's grouping
// (VNI): "Taøi saûn coá ñònh taêng" (hsmoi), "Ñieàu chænh nguyeân giaù" (dc_ng), "Taøi saûn coá
// ñònh giaûm" (hsgiam).
const std::string& increaseListCaption(const std::string& ghichu);

// The rows of the files within `filters` (the file range and the group range; both group ends
// blank keep every group), in three blocks: the new files (stt their place in the walk, the
// files left out counted), the cost changes and the disposals (each numbered from 1). tgsdtn is 0
// in every row; tieude holds the block's caption.
// Requires: `files` (KHTSTH with the range's totals) in file-number order; `disposals` (GIAMTH)
// in month order.
std::vector<DepreciationRow> increaseListRows(const std::vector<RegisterFile>& files,
                                              const std::vector<DisposalRow>& disposals,
                                              const RowCatalogs& catalogs, data::Period first,
                                              int closingDay, const RowFilters& filters,
                                              const ProgressStarter& progress = {});

}  // namespace quvel::fixedassets
