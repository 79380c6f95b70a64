// The increase/decrease analysis of a range of months (TANGGIAM), computed as values from the
// range's depreciation rows (KH_HOSO over the consolidated register, the range's first month the
// reference): one line per department or asset group of the range that has rows, in code order,
// with the opening, the increase, the decrease and the closing of the cost and of the accumulated
// depreciation.
//
// The opening is what the old files ("hscu") stood at when the range began. The increase of cost
// is the cost of the new files ("hsmoi") and the net cost changes ("dc_ng", a negative total
// lowering it); the increase of accumulated depreciation is every amount charged in the range
// together with what a new file brings in its first month of the range, so that the closing is
// the accumulated depreciation at the end of the range. The decrease is what the disposals
// ("hsgiam", negated) took out, their accumulated depreciation with their month's charge.
#pragma once

#include <string>
#include <vector>

#include "fixedassets/depreciation_by_key.h"
#include "fixedassets/depreciation_rows.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::fixedassets {

// A line of TANGGIAM: the code's name in chitieu (stored bytes).
struct IncreaseDecreaseLine {
    long stt = 0;
    std::string chitieu;
    text::Decimal ng_dk, hmlk_dk, ng_tang, hmlk_tang, ng_giam, hmlk_giam, ng_ck, hmlk_ck;
};

// The walk's progress text (VNI), the same for both keys, followed by the code without
// surrounding blanks.
const std::string& increaseDecreaseProgressText();

// The lines of the codes of `catalog` within `range` (both ends included) that have rows, under
// the rows' department (DepreciationKey::Department) or group (DepreciationKey::Group); rows of
// a code outside the catalog or the range count in no line. The walk opens its progress with the
// number of catalog rows and steps once per code of the range.
// Requires: `catalog` in code order; `key` is Department or Group.
std::vector<IncreaseDecreaseLine> increaseDecrease(const std::vector<DepreciationRow>& rows,
                                                   const std::vector<KeyEntry>& catalog,
                                                   DepreciationKey key, const KeyRange& range,
                                                   const ProgressStarter& progress = {});

// Empties TANGGIAM and writes `lines` into it in their order. A value that does not fit its
// field is refused naming the field.
Status writeIncreaseDecrease(table::Table& table, const std::vector<IncreaseDecreaseLine>& lines);

}  // namespace quvel::fixedassets
