// Record layout of Menu, the table the menu bar is built from: one row per pad, bar or sub-popup
// bar with its prompt, access letter, command text and flags. Its tag Command orders the rows by
// pad, bar and sub-popup bar, so that each pad comes before its bars and each sub-popup head
// before the bars of its sub-popup, whatever order the rows were stored in.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& menuLayout();  // Menu, tag Command

}  // namespace quvel::data
