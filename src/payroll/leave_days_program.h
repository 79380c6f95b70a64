// The leave-days report so_ngay_nghi: its dialog bc10 ("Chon thong so": two employee code boxes,
// each with the employee's names beside it, and two dates) asked of the host's one dialog
// service, then BC10 refilled with the rows of payroll/leave_days.h and the layout SO_NGAY_NGHI
// shown. The dialog checks nothing; a Cancel or a blank bound ends the run without output.
#pragma once

#include <string>

#include "platform/base/date.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// The values as the dialog gives them back: the codes blank-padded to 12, the names beside them
// (stored bytes), btv true after "ChÊp nhËn" only.
struct Bc10 {
    std::string manv1, manv2;
    std::string tennv1, tennv2;
    Date ngay1, ngay2;
    bool btv = false;
};

// manv1, manv2, ngay1, ngay2; the code boxes look up the month's NV of `place`.
shell::DialogDescription describe(Bc10& values, const shell::DialogPlace& place);

// The dialog opens with both codes blank, from the first day of today's month to today.
Status so_ngay_nghi(const shell::ProgramHost& host);

}  // namespace quvel::payroll
