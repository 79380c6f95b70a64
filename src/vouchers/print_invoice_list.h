// The print of a voucher's invoice list (F11 of a list whose kind has invoices): the voucher's
// header row with its kind code, one body row per invoice line in stored order, and the layout
// bangke_hd previewed once.
#pragma once

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "vouchers/print_voucher.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers {

// Fills ND11 and ND1 (ND111 stays empty). A list without a current voucher or without invoice
// table fills nothing.
Status fillInvoiceList(VoucherList& list, Prompter& prompter);

// Fills the work tables, then shows bangke_hd once; without a current voucher nothing is shown.
Status BC51_bangke(VoucherList& list, Prompter& prompter, const PrintTarget& target);

}  // namespace quvel::vouchers
