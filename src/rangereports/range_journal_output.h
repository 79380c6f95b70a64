// The range journal's and range cash book's own layout parameters: the title of the range they
// walk. The steps every book shares once it has computed its rows are the ledger's
// (ledger/book_output.h).
#pragma once

#include <string>

#include "ledger/range_period.h"
#include "platform/report/report_parameters.h"
#include "shell/session.h"

namespace quvel::rangereports {

// "Töø thaùng MM/YYYY -> MM/YYYY" (VNI), the range's first and last month.
std::string journalRangeTitle(const ledger::RangePeriod& period);
// The company's particulars and kybc, the range's title.
report::ReportParameters journalRangeParameters(const shell::Session& session,
                                                const ledger::RangePeriod& period);

}  // namespace quvel::rangereports
