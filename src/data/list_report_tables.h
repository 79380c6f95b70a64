// Record layouts of the work tables of the three catalog list reports: DMKH (customers), DMTK
// (accounts) and DMNHOM (goods groups). Each is emptied before a run and refilled in code order,
// with a running number; none has tags.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& customerListLayout();    // DMKH
const table::RecordLayout& accountListLayout();     // DMTK
const table::RecordLayout& goodsGroupListLayout();  // DMNHOM

}  // namespace quvel::data
