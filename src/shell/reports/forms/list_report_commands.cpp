/*
 * Connects the catalog lists to the range dialogs and puts the list reports into the command
 * registry. catalogLookupLists makes one callback per catalog, which works on the table it is
 * handed. registerListReportCommands moves such a set into one QtRangeDialogs, and each registered
 * command passes that object to its report procedure.
 */
#include "shell/reports/forms/list_report_commands.h"

#include <memory>

#include "shell/catalog/account_catalog.h"
#include "shell/catalog/activity_catalog.h"
#include "shell/catalog/catalog_workspace.h"
#include "shell/catalog/forms/catalog_list.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/catalog/goods_group_catalog.h"
#include "shell/reports/list_reports.h"

namespace quvel::shell::forms {

namespace {

using Opener = Result<std::unique_ptr<CatalogPattern>> (*)(const CatalogPlace&, Prompter&, table::Table*);

// The catalog's own list in lookup mode over the dialog's open table, with its add and edit keys
// and the tables their rules need.
template <class MakeForm>
LookupList lookupModeList(const CatalogHost& host, Opener open, MakeForm makeForm) {
    // The host is captured by copy, so the callback does not need the caller's CatalogHost object
    // later, only what that object refers to.
    return [host, open, makeForm](table::Table& catalog) {
        auto place = catalogPlace(host.context.session);
        if (!place) return host.context.prompter.ThongBao1(place.message(), kRefusalNoteMode);
        auto pattern = open(*place, host.context.prompter, &catalog);
        if (!pattern) return host.context.prompter.ThongBao1(pattern.message(), kRefusalNoteMode);
        // The guard is held until the lambda ends, so it outlasts wait(). The lambda also owns the
        // pattern, which must stay alive while the list is open.
        auto suspended = host.keys.suspend();
        X_Browse(host, **pattern, makeForm(), ListMode::Lookup)->wait();
    };
}

}  // namespace

LookupLists catalogLookupLists(const CatalogHost& host) {
    LookupLists lists;
    lists.customers = [host](table::Table& customers) { KH_DanhMuc_tracuu(host, customers); };
    lists.accounts = lookupModeList(host, &openTaikhoanCatalog, &taikhoanForm);
    lists.goodsGroups = lookupModeList(host, &openNhomCatalog, &nhomForm);
    lists.activities = lookupModeList(host, &openHoatdongCatalog, &hoatdongForm);
    return lists;
}

void registerListReportCommands(const CatalogHost& host, report::ReportService& reports,
                                LookupLists lists) {
    // Each command's lambda holds a copy of this shared_ptr, so the dialogs and their lists last
    // as long as the last command that uses them.
    auto dialogs = std::make_shared<QtRangeDialogs>(host.mainWindow, host.context.session,
                                                    host.context.prompter, std::move(lists));
    using Procedure = Status (*)(ShellContext&, report::ReportService&, RangeDialogs&);
    for (const auto& [name, procedure] : {std::pair<const char*, Procedure>{"dmkh", &dmkh},
                                          {"dmtk", &dmtk},
                                          {"dmnhom", &dmnhom}}) {
        ShellContext* context = &host.context;
        report::ReportService* service = &reports;
        // A failure has been shown to the user already.
        host.context.registry.add(CommandKind::Program, name, [context, service, dialogs, procedure] {
            (void)procedure(*context, *service, *dialogs);
        });
    }
}

}  // namespace quvel::shell::forms
