// How the voucher saves (of a header, a posting line, an invoice line) refuse. Every refusal is
// a transient note (ThongBao1 mode 301) and the result Refused: the form stays open with what
// was typed, and nothing has been written. A value the table store cannot hold (an amount too
// wide for its field, a text longer than its field in VNI bytes) is refused the same way, with
// the store's own words, which name the file, the row and the field.
#pragma once

#include <string_view>

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "shell/edit_result.h"

namespace quvel::vouchers {

inline constexpr int kRefusalNoteMode = 301;

// A note of ours, VNI bytes.
shell::EditResult refuseWithNote(Prompter& prompter, std::string_view vniNote);
// The store's refusal of the row write.
shell::EditResult refuseStoredRow(Prompter& prompter, const Status& refused);
// A failure of the tables themselves (a row that is no longer there): shown in the message box,
// never taken for a save.
shell::EditResult failWithMessage(Prompter& prompter, const Status& failure);

}  // namespace quvel::vouchers
