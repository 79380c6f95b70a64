// The catalog list reports dmkh, dmtk and dmnhom in the command registry, each run with the
// program's range dialogs over the main window and the report service given.
#pragma once

#include "platform/report/report_service.h"
#include "shell/catalog/forms/catalog_host.h"
#include "shell/reports/forms/qt_range_dialogs.h"

namespace quvel::shell::forms {

// The catalogs' lookup lists: the lookup-only customer list, and the chart of accounts, the goods
// groups and the activities in their lookup mode (with their add and edit keys).
LookupLists catalogLookupLists(const CatalogHost& host);

// Requires: `host` and `reports` outlive the registry's use of the commands.
void registerListReportCommands(const CatalogHost& host, report::ReportService& reports,
                                LookupLists lists);

}  // namespace quvel::shell::forms
