/*
 * Builds the heading parameters of a book over months, adding the range's title to the company's
 * own.
 */
#include "rangereports/range_journal_output.h"

#include "ledger/journal_month.h"
#include "platform/text/literal.h"
#include "shell/reports/report_run.h"

namespace quvel::rangereports {

// January to March 2024 gives "Töø thaùng 01/2024 -> 03/2024"; a range of one month names that
// month twice.
std::string journalRangeTitle(const ledger::RangePeriod& period) {
    return text::vni("Töø thaùng ") + ledger::journalMonthLabel(period.first) + " -> " +
           ledger::journalMonthLabel(period.last);
}

report::ReportParameters journalRangeParameters(const shell::Session& session,
                                                const ledger::RangePeriod& period) {
    report::ReportParameters parameters = shell::companyParameters(session);
    parameters.set("kybc", journalRangeTitle(period));
    return parameters;
}

}  // namespace quvel::rangereports
