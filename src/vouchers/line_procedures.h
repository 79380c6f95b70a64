// The procedures of a voucher's posting lines, one set for every kind (PT_CT_F3, PT_CT_Edit,
// PT_CT_Xoa, the closing steps of PT_CHITIET and their twins BT_CT_Edit, PK_CT_Edit ...): the
// line list shows the ctct rows of the list's current voucher.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "vouchers/line_draft.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers {

// The line list's caption: the kind's title, the voucher's number and the key legend.
std::string lineListTitle(VoucherList& list);

// F2/Enter (Add) and F3 (Edit): the draft the line form opens on; nothing when editing without
// a current line. A new line takes the customer of the line under the cursor (the voucher's
// when that is blank or there is none), for most kinds its activity, and the kind's preset
// account; everything else blank.
std::optional<LineDraft> prepareLine(VoucherList& list, EditMode mode);

// OK of the line form: Saved or Refused. The accounts are trimmed, then refused in the kind's
// order: a missing account, an account that is a parent or not in the chart, the kind's rule on
// the cash and bank accounts, the foreign-currency rules, a missing customer on a receivable or
// payable account (other voucher), unbalanced amounts. Then the whole row, carrying the
// voucher's stamp, is written in one call; a value that does not fit its field (save_refusal.h)
// refuses it and leaves the line table as it was.
EditResult saveLine(VoucherList& list, LineDraft& draft, Prompter& prompter);

// F8: deletes the current line after the question (titled `programTitle`, TCVN3); the next line
// becomes current, or the previous one at the end.
void deleteLine(VoucherList& list, Prompter& prompter, std::string_view programTitle);

// Closing the line list: every line of the current voucher is stamped, and the header takes
// the sums of its lines (ledger/header_totals.h), in one write.
Status closeLines(VoucherList& list);

}  // namespace quvel::vouchers
