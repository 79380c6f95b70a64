// Record layouts of the month's voucher tables, one set of four per working month: the voucher
// headers CT, the posting lines CTCT, and the VAT invoice lines of sales (HDDR) and purchases
// (HDDV). Each number field (see voucher_kind.h) has a tag of its own name on that field; every
// other order is a temporary one made by the program that needs it.
#pragma once

#include <vector>

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& voucherHeaderLayout();    // CT
const table::RecordLayout& postingLineLayout();      // CTCT
const table::RecordLayout& salesInvoiceLayout();     // HDDR
const table::RecordLayout& purchaseInvoiceLayout();  // HDDV

// The four layouts above, in that order.
const std::vector<const table::RecordLayout*>& voucherLayouts();

}  // namespace quvel::data
