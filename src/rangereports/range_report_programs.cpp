#include "rangereports/range_report_programs.h"

#include "rangereports/bang_cdps_nt.h"
#include "shell/reports/range_variables.h"

namespace quvel::rangereports {

void registerRangeReportPrograms(shell::ProgramHost& host, ledger::TrialBalanceDialogs& dialogs) {
    std::vector<std::string> fields = shell::rangeVariableNames<shell::KhoangThang>();
    for (std::string& name : shell::rangeVariableNames<ledger::KhoangCap>())
        fields.push_back(std::move(name));
    shell::ProgramHost* h = &host;
    ledger::TrialBalanceDialogs* d = &dialogs;
    host.context.registry.addProgram("bang_cdps_nt", std::move(fields), [h, d] {
        return bang_cdps_nt(h->context, h->reports, h->dialogs, *d);
    });
}

}  // namespace quvel::rangereports
