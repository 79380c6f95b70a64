#include "statements/vat_list_programs.h"

#include "shell/reports/range_variables.h"
#include "statements/bk_02gtgt.h"
#include "statements/bk_03gtgt.h"

namespace quvel::statements {

void registerVatListPrograms(shell::ProgramHost& host, ledger::VatListDialogs& dialogs) {
    shell::ProgramHost* h = &host;
    ledger::VatListDialogs* d = &dialogs;
    host.context.registry.addProgram("bk_02gtgt", shell::rangeVariableNames<ledger::KhoangDaura>(),
                                     [h, d] { return bk_02gtgt(h->context, h->reports, *d); });
    host.context.registry.addProgram("bk_03gtgt", shell::rangeVariableNames<ledger::KhoangDauvao>(),
                                     [h, d] { return bk_03gtgt(h->context, h->reports, *d); });
}

}  // namespace quvel::statements
