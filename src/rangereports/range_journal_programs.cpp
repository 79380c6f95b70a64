#include "rangereports/range_journal_programs.h"

#include "rangereports/range_cash_book.h"
#include "rangereports/range_journal.h"
#include "shell/reports/range_variables.h"

namespace quvel::rangereports {

void registerRangeJournalPrograms(shell::ProgramHost& host, ledger::BookDialogs& dialogs) {
    shell::ProgramHost* h = &host;
    ledger::BookDialogs* d = &dialogs;
    host.context.registry.addProgram("so_nkc_nt", shell::rangeVariableNames<shell::KhoangThang>(),
                                     [h] { return so_nkc_nt(h->context, h->reports, h->dialogs); });
    std::vector<std::string> fields = shell::rangeVariableNames<shell::KhoangThang>();
    for (std::string& name : shell::rangeVariableNames<ledger::ChitietSoquy>())
        fields.push_back(std::move(name));
    host.context.registry.addProgram("so_quy_nt", std::move(fields), [h, d] {
        return so_quy_nt(h->context, h->reports, h->dialogs, *d);
    });
}

}  // namespace quvel::rangereports
