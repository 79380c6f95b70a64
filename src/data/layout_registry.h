// Every shared table's record layout, found by its file stem. Programs that open a table by name
// (the month roll, the file tools, the merge of workstations) look its layout up here, so that
// the table opens with its tags.
#pragma once

#include <string_view>
#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

// The layout whose stem is `stem`, without regard to case. A period table's full stem is
// accepted too: "CT052007" finds CT (a month family followed by a valid MMYYYY). Null when no
// layout has the stem.
const table::RecordLayout* findLayout(std::string_view stem);

// All layouts: the ledger's and those of the stock, fixed-asset and payroll components.
const std::vector<const table::RecordLayout*>& allLayouts();

}  // namespace quvel::data
