// Record layouts of the staff lists' work tables, each in the data folder and refilled by every
// run, rows in employee code order. Fields copied from NV keep its types and widths; tenchucvu and
// tenbophan are the names of the employee's position (CHUCVU) and department (BOPHAN).
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& insuredListLayout();         // BC1: the insured or uninsured staff
const table::RecordLayout& endingContractsLayout();     // BC14: BC1's fields and the contract
const table::RecordLayout& activeStaffLayout();         // DS_NV_HIENTAI (also the birthdays)
const table::RecordLayout& employeeFilesLayout();       // HOSO_NV, with the note and photo
const table::RecordLayout& salaryChangesLayout();       // TANG_GIAM_LCB
const table::RecordLayout& joinersLeaversLayout();      // TANG_GIAM_NV

// The layouts above, in that order.
const std::vector<const table::RecordLayout*>& staffListLayouts();

}  // namespace quvel::data
