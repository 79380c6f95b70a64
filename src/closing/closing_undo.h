// The undo of the month-end closing, huybo_buttoan_kctd: the families asked in khoang_huy_kc
// lose every voucher whose number they reserve ("KC", "GT"), headers and lines, from the
// working month's CT and CTCT, all or nothing (closing_tables.h). The dialog's OK is the only
// confirmation; no date is asked and the month is not tested.
#pragma once

#include <filesystem>

#include "closing/closing_plan.h"
#include "data/period.h"
#include "platform/base/status.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/shell_context.h"
#include "shell/staged_tables.h"

namespace quvel::closing {

// The removal itself, on the month's CT and CTCT.
Status removeClosingEntries(const std::filesystem::path& dataFolder, data::Period month,
                            ClosingSwitches switches, shell::StagingFaults faults = {});

// The program. Cancel: nothing changes and nothing is shown. Both switches "K": nothing is
// removed, and the note says so.
Status huybo_buttoan_kctd(shell::ShellContext& context, shell::DialogService& dialogs,
                          shell::StagingFaults faults = {});

}  // namespace quvel::closing
