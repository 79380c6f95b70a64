/*
 * Registers the book programs from one local table whose rows pair a command name with its
 * dialog's field names and the function to run. The loop wraps each function in a closure without
 * parameters, because the registry starts programs without knowing their arguments. The context,
 * reports and dialogs are taken from the host when a program runs, not when it is registered.
 */
#include "books/book_programs.h"

#include "books/cash_books.h"
#include "books/debt_books.h"
#include "books/general_journal.h"
#include "books/ledger_books.h"
#include "books/voucher_register_book.h"
#include "ledger/chitiet_cn.h"
#include "ledger/chitiet_soquy.h"
#include "ledger/khoang_tk.h"
#include "shell/reports/khoang_ngay.h"

namespace quvel::books {

void registerBookPrograms(shell::ProgramHost& host) {
    using Program = Status (*)(shell::ShellContext&, report::ReportService&, shell::DialogService&);
    struct Entry {
        const char* name;
        std::vector<std::string> fields;
        Program program;
    };
    const Entry entries[] = {
        {"socai_chitiet", shell::dialogFieldNames<ledger::KhoangTk>(), socai_chitiet},
        {"socai_tonghop", shell::dialogFieldNames<ledger::KhoangTk>(), socai_tonghop},
        {"chitiet_cn", shell::dialogFieldNames<ledger::ChitietCn>(), chitiet_cn},
        {"tonghop_cn", shell::dialogFieldNames<ledger::ChitietCn>(), tonghop_cn},
        {"so_quy", shell::dialogFieldNames<ledger::ChitietSoquy>(), so_quy},
        {"so_tiengoi", shell::dialogFieldNames<ledger::ChitietSoquy>(), so_tiengoi},
        {"so_nkc", shell::dialogFieldNames<shell::KhoangNgay>(), so_nkc},
        {"bangke_ct", shell::dialogFieldNames<KhoangNgay1>(), bangke_ct},
    };
    shell::ProgramHost* h = &host;
    for (const Entry& entry : entries) {
        // The function pointer is copied for the closure to hold by value: entries is local, so a
        // reference into it would dangle once this function returns.
        const Program program = entry.program;
        host.context.registry.addProgram(entry.name, entry.fields, [h, program] {
            return program(h->context, h->reports, h->dialogs);
        });
    }
}

}  // namespace quvel::books
