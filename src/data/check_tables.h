// Record layouts of the data check's two other result tables in the data folder, not per month,
// emptied before each fill and read only by the check's reports (rows in the order written, no
// tags): KQKT1, the invoice numbers entered on more than one invoice line (one row per line of a
// repeated number), and KQKT2, the voucher-level findings (one row per voucher at fault: its
// amount against its invoice lines, or its number against its date). KQKT itself is in
// trial_balance_tables.h, beside the range posting check that writes it too.
#pragma once

#include "platform/table/record_layout.h"

namespace quvel::data {

const table::RecordLayout& invoiceCheckResultLayout();  // KQKT1
const table::RecordLayout& voucherCheckResultLayout();  // KQKT2

}  // namespace quvel::data
