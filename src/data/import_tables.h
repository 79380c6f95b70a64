// The staging table of the pay-line import: bangluong, one row per row of the workbook
// bangluong.xls, with the fields of LG in LG's order, so that the worksheet's columns are LG's
// fields one by one. Emptied at every import.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& payImportLayout();

}  // namespace quvel::data
