// Record layouts of the bulk print's work tables in the data folder, not per month, which every
// run empties and fills again: DLPNK (receipt notes) and DLPXK (issue notes), one row per printed
// row, note after note: the note's lines, then its filler rows, each row with the note's number,
// its header and its total in words.
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& bulkReceiptNotesLayout();  // DLPNK, no tags
const table::RecordLayout& bulkIssueNotesLayout();    // DLPXK, no tags

// The two layouts above, in that order.
const std::vector<const table::RecordLayout*>& stockNotePrintLayouts();

}  // namespace quvel::data
