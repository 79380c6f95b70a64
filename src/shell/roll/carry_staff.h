// The staff carry chuyensolieu_luong: the next month's employee master NV from the working
// month's. Identity fields always follow the working month; the others fill only what the next
// month left blank; the months worked grow by one for an employee paid in the month (a line in
// LG). Pay lines themselves are not carried.
#pragma once

#include "platform/base/prompter.h"
#include "platform/base/status.h"
#include "shell/roll/carry_months.h"

namespace quvel::shell {

// Deletes the blank-coded rows of the source NV and LG and of the target NV (each packed only
// when it has any), then carries each employee in manv order under the progress form.
// Requires: the source NV and LG and the target NV exist.
Status chuyensolieu_luong(const CarryMonths& months, Prompter& prompter);

}  // namespace quvel::shell
