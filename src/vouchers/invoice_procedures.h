// The procedures of a voucher's invoice lines, one set for the six kinds that carry invoices
// (PT_HD_F3, PT_HD_Edit, PT_HD_Xoa, the closing steps of PT_CHITIET_HD and their twins): the
// invoice list shows the ctcthd rows of the list's current voucher.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "vouchers/invoice_draft.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers {

// The invoice list's caption: the kind's title, the voucher's number and the key legend.
std::string invoiceListTitle(VoucherList& list);

// F2/Enter (Add) and F3 (Edit): the draft the invoice form opens on; nothing without a current
// voucher, for the other voucher, or when editing without a current line. A new line takes
// the date and customer of the line under the cursor (the voucher's when blank or none), its
// declaration flag ("C" when blank or none), and its type, series and goods group from the
// settings (sales side) or from that line (purchase side, with its class, "01" when blank).
std::optional<InvoiceDraft> prepareInvoice(VoucherList& list, EditMode mode);

// OK of the invoice form: Saved or Refused. Refuses a blank invoice number. A zero invoice
// is refused on the purchase side; on the sales side an invoice whose amount and VAT are both
// zero may be declared cancelled after the question (titled `programTitle`), and any other
// save clears the mark. Then the whole row is written in one call; a value that does not fit
// its field (save_refusal.h) refuses it and leaves the invoice table as it was.
EditResult saveInvoice(VoucherList& list, InvoiceDraft& draft, Prompter& prompter,
                       std::string_view programTitle);

// F8: deletes the current invoice line after the question; the next line becomes current, or
// the previous one at the end.
void deleteInvoice(VoucherList& list, Prompter& prompter, std::string_view programTitle);

// Closing the invoice list: every invoice line of the current voucher is stamped and takes its
// total tongcong (and, for the kinds that name it, its goods group's name), each line in one
// write; the header takes the sums of its invoices (ledger/header_totals.h) in one write.
Status closeInvoices(VoucherList& list);

}  // namespace quvel::vouchers
