/*
 * Registers two programs, each as a name, its dialogs' field names and a callable that starts it
 * later with the host's services.
 */
#include "rangereports/range_journal_programs.h"

#include "ledger/chitiet_soquy.h"
#include "rangereports/range_cash_book.h"
#include "rangereports/range_journal.h"
#include "shell/reports/khoang_thang.h"

namespace quvel::rangereports {

void registerRangeJournalPrograms(shell::ProgramHost& host) {
    // The callables copy this pointer and reach the context, reports and dialogs through it when
    // they run.
    shell::ProgramHost* h = &host;
    host.context.registry.addProgram("so_nkc_nt", shell::dialogFieldNames<shell::KhoangThang>(),
                                     [h] { return so_nkc_nt(h->context, h->reports, h->dialogs); });
    // The range's fields come first, in the order the two dialogs are asked.
    std::vector<std::string> fields = shell::dialogFieldNames<shell::KhoangThang>();
    for (std::string& name : shell::dialogFieldNames<ledger::ChitietSoquy>())
        fields.push_back(std::move(name));
    host.context.registry.addProgram("so_quy_nt", std::move(fields), [h] {
        return so_quy_nt(h->context, h->reports, h->dialogs);
    });
}

}  // namespace quvel::rangereports
