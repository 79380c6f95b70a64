// The range books' own layout parameters: the title of the range the settings keep. The steps
// every book shares once it has computed its rows are the ledger's (ledger/book_output.h).
#pragma once

#include "platform/base/status.h"
#include "platform/report/report_parameters.h"
#include "shell/shell_context.h"

namespace quvel::rangereports {

// The company's particulars with kybc, the range's title "Töø thaùng MM/YYYY -> MM/YYYY" from
// the months the settings keep (tuthang, denthang, trimmed; VNI).
Result<report::ReportParameters> monthRangeParameters(const shell::ShellContext& context);

}  // namespace quvel::rangereports
