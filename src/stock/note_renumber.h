// chinh_pnx, the renumbering of the working month's stock notes: the receipt (NLNK) or issue
// notes (NLXK) whose four-digit numbers lie in the range chosen with khoang_pnx move up or down
// by the typed shift, every line of a note with it (shell/number_shift.h gives the order and the
// refusals). Bounds typed without their leading zeros mean the four-digit numbers. A shift that
// would reach a note beyond the range, or carry a number outside 0001 to 9999, is refused with
// its message and nothing written. The table is rewritten in one step: the lines with a blank
// number are dropped and the numbers moved in a staged copy, which replaces the month's table
// only after the question's first button and once every line is written. Only the note numbers
// change; the issue costs follow the old numbering until the issue-cost check.
#pragma once

#include "platform/base/status.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_host.h"
#include "shell/shell_context.h"
#include "shell/staged_tables.h"

namespace quvel::stock {

// The program. Cancel, a blank kind or bound, and a shift of 0 or none end it quietly; every
// failure is shown and returned.
Status chinh_pnx(shell::ShellContext& context, shell::DialogService& dialogs,
                 shell::StagingFaults faults = {});

// Registers chinh_pnx with its dialog's fields (loaipnx1, sophieu1, sophieu2, tang_giam).
// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerNoteRenumberProgram(shell::ProgramHost& host);

}  // namespace quvel::stock
