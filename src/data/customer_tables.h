// Record layouts of the customer tables: KHDM, the month's customers and suppliers with their
// opening receivable and payable balances (a period table: KHDM + MMYYYY); KHTH, the same
// customers gathered over a range of months by the month-range reports, with the closing balances
// the balance sheet fills; and GHICHU, the one notes table that customer notes (by makh) and
// asset-file notes (by mahoso, with a picture) share.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& customerLayout();           // KHDM, tag makh
const table::RecordLayout& customerRangeLayout();      // KHTH, tag makh
const table::RecordLayout& notesLayout();              // GHICHU, tags Makh and Mahoso

}  // namespace quvel::data
