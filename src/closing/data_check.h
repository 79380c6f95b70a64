// kiemtra, the month's data check: one command that walks the working month's vouchers, lines,
// invoices and chart in fourteen fixed passes, shows each kind of fault in a preview of its own
// and repairs the line stamps and the chart, all repairs in one commit after the last pass. The run
// disables the menu, opens the month (every table, before anything is written: a missing, damaged
// or held table is named and the month is left as it was), runs the passes in their order, closes
// the tables and ends with a transient note. No finding stops the run; a table that cannot be read
// or written does, with its message.
//
// The first pass, the posting-line check, is the ledger's (ledger/posting_check.h); here it
// also blanks the lines' merge tags on a single machine and previews kqkt_tkcon.
#pragma once

#include <span>
#include <string>

#include "closing/check_month.h"
#include "platform/report/report_service.h"
#include "shell/shell_context.h"

namespace quvel::closing {

// The posting-line pass over the month's CTCT and TK.
Status checkPostings(CheckMonth& month, Prompter& prompter);

// The fourteen passes in the order the check runs them.
std::span<const CheckPass> dataCheckPasses();

// "Chöông trình ñaõ kieåm laïi soá lieäu xong! " (VNI), the closing note.
const std::string& dataCheckDoneNote();

// The program. The repairs of every pass land together after the last pass (check_month.h);
// `faults` is planted in that commit (for the tests). A failure is shown and returned, and the
// month is left as it was.
Status kiemtra(shell::ShellContext& context, report::ReportService& reports,
               shell::StagingFaults faults = {});

}  // namespace quvel::closing
