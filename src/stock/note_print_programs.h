// The print of one stock note, registered for the headless runner (quvel-dataset run): in the
// program it is F12 of the receipt and issue lists, not a command of the menus. The runner names
// the note by its number:
//
//     quvel-dataset run --root DIR NL_nhapkho_in sophieu=0005
//
// prints receipt note 0005 of the working month through the same print as F12 of the list.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/status.h"
#include "shell/program_host.h"
#include "stock/note_side.h"

namespace quvel::stock {

// The number sophieu= of host.answers, blank-padded to `width`; a failure naming `program` and
// `what` (the note, the invoice) when none is given.
Result<std::string> answeredNumber(const shell::ProgramHost& host, std::string_view program,
                                   std::string_view what, int width);

// The print of the note host.answers names (sophieu=); a note the working month lacks is
// refused. Every failure is shown and returned.
Status printNamedNote(const shell::ProgramHost& host, NoteSide side);

// Registers NL_nhapkho_in and NL_xuatkho_in with the field sophieu.
// Requires: `host` and everything it refers to outlive the registry's use of it.
void registerNotePrintPrograms(shell::ProgramHost& host);

}  // namespace quvel::stock
