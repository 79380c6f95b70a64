// The last steps the month's trial balance and the one over a range of months share once their
// rows are built: BANG_CDPS of the data folder (made when missing) emptied and refilled; when it
// holds no row the message "Khoâng coù soá lieäu thoûa ñieàu kieän!", otherwise the layout shown
// in preview and then with the printer prompt; and in both cases the table copied into the
// export folder d:\qv2007\vs_quvel\ddata1 as bang_cdps. A failure (a table that cannot be
// written, a report that cannot be shown, a copy that cannot be made) is shown and returned.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "ledger/trial_balance.h"
#include "platform/base/status.h"
#include "platform/report/report_parameters.h"
#include "platform/report/report_service.h"
#include "shell/shell_context.h"

namespace quvel::ledger {

// The file of BANG_CDPS in the data folder.
std::filesystem::path trialBalanceFile(const std::filesystem::path& dataFolder);

// BANG_CDPS of the data folder (made when missing) emptied and refilled with `rows`, then
// closed, without a show: the statements' layouts read it beside their templates. A failure is
// returned, not shown.
Status writeTrialBalance(const std::filesystem::path& dataFolder,
                         const std::vector<TrialBalanceRow>& rows);

Status showTrialBalance(shell::ShellContext& context, report::ReportService& reports,
                        const std::vector<TrialBalanceRow>& rows, std::string_view layoutName,
                        report::ReportParameters parameters);

}  // namespace quvel::ledger
