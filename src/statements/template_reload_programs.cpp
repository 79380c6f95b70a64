#include "statements/template_reload_programs.h"

#include "statements/template_reload.h"

namespace quvel::statements {

void registerTemplatePrograms(shell::ProgramHost& host, TemplateReloadDialogs& dialogs) {
    shell::ProgramHost* h = &host;
    TemplateReloadDialogs* d = &dialogs;
    host.context.registry.addProgram("cn_mau_bctc", shell::rangeVariableNames<MauBctc>(),
                                     [h, d] { return cn_mau_bctc(h->context, *d); });
}

}  // namespace quvel::statements
