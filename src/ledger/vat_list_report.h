// The last steps every VAT invoice list shares once its rows are computed: BK_02GTGT of the data
// folder (made when missing) emptied and refilled; when it holds no row the message "Khoâng coù
// soá lieäu thoûa ñieàu kieän!", otherwise the layout shown in preview and then with the printer
// prompt; and in both cases the table copied into the export folder d:\qv2007\vs_quvel\ddata1
// under the list's export name (bk_02gtgt for the sales lists, bk_03gtgt for the purchase
// lists), replacing an earlier copy. A failure (a table that cannot be written, a report that
// cannot be shown, a copy that cannot be made) is shown and returned.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "ledger/vat_list.h"
#include "platform/base/status.h"
#include "platform/report/report_parameters.h"
#include "platform/report/report_service.h"
#include "shell/shell_context.h"

namespace quvel::ledger {

// The file of BK_02GTGT in the data folder.
std::filesystem::path vatListFile(const std::filesystem::path& dataFolder);
// The export copy of `exportName` ("bk_02gtgt") under the program root.
std::filesystem::path vatListExportFile(const shell::Session& session, std::string_view exportName);

// The working month's lines of `family` (HDDR or HDDV) with the month's KHDM and NHOMDM, and
// the month's title from the settings' thang and nam.
struct MonthVatSource {
    VatListSource source;
    std::string title;
};
Result<MonthVatSource> readMonthVatSource(const std::filesystem::path& dataFolder,
                                          data::Period month, std::string_view family);

Status showVatList(shell::ShellContext& context, report::ReportService& reports,
                   const std::vector<VatListRow>& rows, std::string_view layoutName,
                   std::string_view exportName, report::ReportParameters parameters);

}  // namespace quvel::ledger
