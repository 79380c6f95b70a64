/*
 * Registers two list programs, each with the field names of its own dialog type and a closure that
 * reads the host's context, reports and dialogs when the program starts, not when it is
 * registered.
 */
#include "statements/vat_list_programs.h"

#include "ledger/vat_list_dialogs.h"
#include "shell/dialogs/dialog_description.h"
#include "statements/bk_02gtgt.h"
#include "statements/bk_03gtgt.h"

namespace quvel::statements {

void registerVatListPrograms(shell::ProgramHost& host) {
    shell::ProgramHost* h = &host;
    host.context.registry.addProgram("bk_02gtgt", shell::dialogFieldNames<ledger::KhoangDaura>(),
                                     [h] { return bk_02gtgt(h->context, h->reports, h->dialogs); });
    host.context.registry.addProgram("bk_03gtgt", shell::dialogFieldNames<ledger::KhoangDauvao>(),
                                     [h] { return bk_03gtgt(h->context, h->reports, h->dialogs); });
}

}  // namespace quvel::statements
