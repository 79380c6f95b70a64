// The disposals program giamtscd: the working month's disposals in a read-only list by file
// number, with each file's name, unit, department and method from the register; F2 adding a
// disposal, F3 editing the current one in the form giamtscd_f3, whose file number picks the file
// through the register's lookup list; F8 deleting it after a question. Every function here
// requires a host with the main window's key levels (host.keys not null).
#pragma once

#include "shell/program_host.h"

namespace quvel::fixedassets::forms {

void giamtscd(const shell::ProgramHost& host);

// Registers giamtscd. Requires: `host` and everything it refers to outlive the registry's use
// of it.
void registerDisposals(shell::ProgramHost& host);

}  // namespace quvel::fixedassets::forms
