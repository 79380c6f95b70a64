// The receipt and issue programs NL_nhapkho and NL_xuatkho: the working month's note lines in a
// read-only list (note number, line number, date), F2 and Enter adding a line after the current
// one, F3 editing it, F8 deleting it after a question and F12 printing its note; the list's keys
// rest while a line form, a question or the preview is open. Both register from here; every
// function requires a host with the main window's key levels (host.keys not null).
#pragma once

#include "shell/lookup_lists.h"
#include "shell/program_host.h"
#include "stock/note_side.h"

namespace quvel::stock::forms {

void runNoteProgram(NoteSide side, const shell::ProgramHost& host);
void NL_nhapkho(const shell::ProgramHost& host);
void NL_xuatkho(const shell::ProgramHost& host);

// Registers NL_nhapkho and NL_xuatkho, and the invoice programs hh_nhapkho and hh_xuatkho.
// Requires: `host` and everything it refers to outlive the registry's use of them.
void registerStockFormPrograms(shell::ProgramHost& host);

}  // namespace quvel::stock::forms
