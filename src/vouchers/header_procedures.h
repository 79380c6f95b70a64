// The procedures behind a voucher list's F2, F3 and F8 and the header form's OK, one set for
// every kind (PT_F3, PT_Edit, PT_Xoa and their twins BT_F3, PK_Edit ...): the kind's number
// field, line code, invoice table and texts come from the list.
#pragma once

#include <optional>
#include <string_view>

#include "platform/base/clock.h"
#include "platform/base/prompter.h"
#include "shell/row_write_journal.h"
#include "vouchers/header_draft.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers {

// F2 (Add) and F3 (Edit): the draft the header form opens on, or nothing when no form opens:
// editing without a current voucher, adding while a filter is in force (message shown), or no
// four-digit number left to propose (message shown). A new voucher gets the current row's
// number plus one and its date and customer, every other value blank.
std::optional<HeaderDraft> prepareHeader(VoucherList& list, EditMode mode, Prompter& prompter);

// OK of the header form: Saved or Refused. Refuses, in this order, a blank number, a date
// outside the working month by the closing-day rule, a new or changed number that is not four
// digits (with the note on a short number), a new or changed number that a voucher of the kind
// holds, a changed number while a filter is in force; then the whole header row is
// written in one call, and a value that does not fit its field (save_refusal.h) refuses it with
// nothing written. A number of fewer than four digits is stored with its leading zeros. A
// changed number carries the voucher's posting and invoice lines along, and every edit stamps
// them with the kind's line code, the number and the date (ledger/renumber.h). An edit writes
// the header and its lines together (shell/row_write_journal.h): a failure or a kill part-way
// is finished at the next start. `faults` is planted in those writes (for the tests).
EditResult saveHeader(VoucherList& list, const HeaderDraft& draft, Prompter& prompter,
                      shell::RowWriteFaults faults = {});

// F8: deletes the current voucher after the question (titled `programTitle`, TCVN3), refusing
// one that has posting lines or invoice lines. The list then stands on the next voucher, or on
// the last one when there is no next.
void deleteHeader(VoucherList& list, Prompter& prompter, std::string_view programTitle);

// The header form's checks on leaving a field; they only warn.
// The number: a note when it has fewer than four characters.
void checkNumberField(const VoucherList& list, std::string_view number, Prompter& prompter);
// The date: the date note outside the working month, else the today's-date message when the
// date is not today.
void checkDateField(VoucherList& list, Date date, const Clock& clock, Prompter& prompter);

}  // namespace quvel::vouchers
