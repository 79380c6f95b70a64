#include "books/book_programs.h"

#include "books/cash_books.h"
#include "ledger/chitiet_soquy.h"
#include "books/debt_books.h"
#include "books/general_journal.h"
#include "books/ledger_books.h"
#include "books/voucher_register_book.h"
#include "shell/reports/range_variables.h"

namespace quvel::books {

void registerBookPrograms(shell::ProgramHost& host, ledger::BookDialogs& dialogs) {
    using Program = Status (*)(shell::ShellContext&, report::ReportService&, ledger::BookDialogs&);
    struct Entry {
        const char* name;
        std::vector<std::string> fields;
        Program program;
    };
    const Entry entries[] = {
        {"socai_chitiet", shell::rangeVariableNames<ledger::KhoangTk>(), socai_chitiet},
        {"socai_tonghop", shell::rangeVariableNames<ledger::KhoangTk>(), socai_tonghop},
        {"chitiet_cn", shell::rangeVariableNames<ledger::ChitietCn>(), chitiet_cn},
        {"tonghop_cn", shell::rangeVariableNames<ledger::ChitietCn>(), tonghop_cn},
    };
    shell::ProgramHost* h = &host;
    ledger::BookDialogs* d = &dialogs;
    for (const Entry& entry : entries) {
        const Program program = entry.program;
        host.context.registry.addProgram(entry.name, entry.fields, [h, d, program] {
            return program(h->context, h->reports, *d);
        });
    }
    host.context.registry.addProgram("so_quy", shell::dialogFieldNames<ledger::ChitietSoquy>(),
                                     [h] { return so_quy(h->context, h->reports, h->dialogs); });
    host.context.registry.addProgram(
        "so_tiengoi", shell::dialogFieldNames<ledger::ChitietSoquy>(),
        [h] { return so_tiengoi(h->context, h->reports, h->dialogs); });
    host.context.registry.addProgram("so_nkc", shell::rangeVariableNames<shell::KhoangNgay>(),
                                     [h] { return so_nkc(h->context, h->reports, h->dialogs); });
    host.context.registry.addProgram("bangke_ct", shell::dialogFieldNames<KhoangNgay1>(),
                                     [h] { return bangke_ct(h->context, h->reports, h->dialogs); });
}

}  // namespace quvel::books
