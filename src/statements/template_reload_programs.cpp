/*
 * Adds one program to the host's command registry; its closure keeps only pointers to the host and
 * the list, and follows them when the program runs.
 */
#include "statements/template_reload_programs.h"

#include "shell/dialogs/dialog_service.h"
#include "statements/template_reload.h"

namespace quvel::statements {

void registerTemplatePrograms(shell::ProgramHost& host, TemplateListView& list) {
    shell::ProgramHost* h = &host;
    TemplateListView* l = &list;
    host.context.registry.addProgram("cn_mau_bctc", shell::dialogFieldNames<MauBctc>(),
                                     [h, l] { return cn_mau_bctc(h->context, h->dialogs, *l); });
}

}  // namespace quvel::statements
