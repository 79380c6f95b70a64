// The month-end programs put into the command registry from the procedure library, so that the
// program and the headless runner start the same ones: thuchien_buttoan_kctd (dialog
// khoang_ngay_kc), huybo_buttoan_kctd (khoang_huy_kc) and chinh_sophieu (khoang_so2), each
// named with its dialog's fields and asking it of the host's dialog service, and the data check
// kiemtra, which has no dialog. The closing-entry catalog, which opens Qt forms, registers from
// the forms library (closing/forms/closing_commands.h).
#pragma once

#include "shell/program_host.h"

namespace quvel::closing {

// Requires: `host` and everything it refers to outlive the registry's use of them.
void registerClosingPrograms(shell::ProgramHost& host);

}  // namespace quvel::closing
