// The one list of the programs the procedure libraries register, each subsystem through its
// registerXPrograms(host). The program calls it with its Qt windows and dialogs, the headless
// runner (quvel-dataset run) with its answered ones, so both start the same programs; the
// program then adds the programs that open Qt forms from the forms libraries
// (app/command_wiring.cpp). A new subsystem adds its registration here, one line.
#pragma once

#include "rangereports/posting_search.h"
#include "shell/program_host.h"
#include "statements/template_reload_dialogs.h"

namespace quvel::programs {

// What some registered programs show besides the host's services: the list windows they end on.
struct ProgramWindows {
    statements::TemplateListView& templates;     // the template reload's list
    rangereports::PostingListView& postingList;  // the posting searches' lines found
};

// Requires: `host`, the windows and everything they refer to outlive the registry's use of the
// programs.
void registerProcedurePrograms(shell::ProgramHost& host, const ProgramWindows& windows);

// The programs only the headless runner starts: the prints of a list key (the voucher print
// BC51_khac, the stock notes' NL_nhapkho_in and NL_xuatkho_in, the goods invoices' hh_nhapkho_in
// and hh_xuatkho_in, the pay slip phieuluong_nv), which in the program are F12 of a list and no
// command of the menus.
void registerHeadlessOnlyPrograms(shell::ProgramHost& host);

}  // namespace quvel::programs
