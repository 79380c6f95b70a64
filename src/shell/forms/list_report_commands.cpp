/*
 * Packs the catalog lookups and the list reports into closures that run later, when a form or the
 * registry calls them. What the closures refer to therefore has to outlive them.
 */
#include "shell/forms/list_report_commands.h"

#include <memory>

#include "shell/forms/catalog_programs.h"
#include "shell/list_reports.h"

namespace quvel::shell::forms {

LookupLists catalogLookupLists(const CatalogHost& host) {
    LookupLists lists;
    // Each closure keeps its own copy of `host`, but the context inside it is still the caller's.
    lists.customers = [host](table::Table& customers) { KH_DanhMuc_tracuu(host, customers); };
    lists.goodsGroups = [host](table::Table& groups) { NHOM_DanhMuc_tracuu(host, groups); };
    return lists;
}

void registerListReportCommands(const CatalogHost& host, report::ReportService& reports,
                                LookupLists lists) {
    // Shared by the registered commands, so the dialogs live until the last command holding them
    // is gone.
    auto dialogs = std::make_shared<QtRangeDialogs>(host.mainWindow, host.context.session,
                                                    host.context.prompter, std::move(lists));
    using Procedure = Status (*)(ShellContext&, report::ReportService&, RangeDialogs&);
    for (const auto& [name, procedure] : {std::pair<const char*, Procedure>{"dmkh", &dmkh},
                                          {"dmtk", &dmtk},
                                          {"dmnhom", &dmnhom}}) {
        // Plain addresses are captured, so the context and the report service are not copied into
        // each command.
        ShellContext* context = &host.context;
        report::ReportService* service = &reports;
        // A failure has been shown to the user already.
        host.context.registry.add(CommandKind::Program, name, [context, service, dialogs, procedure] {
            (void)procedure(*context, *service, *dialogs);
        });
    }
}

}  // namespace quvel::shell::forms
