/*
 * Puts the reports over a range into the host's command registry through two functions, one for
 * bang_cdps_nt and one for the three ledgers and two debt books. Each entry joins a program name,
 * the field names of its dialogs and a callable that starts the program. Nothing runs at
 * registration; the callables hold a pointer to the host, so the host must outlive them.
 */
#include "rangereports/range_report_programs.h"

#include "rangereports/bang_cdps_nt.h"
#include "rangereports/range_debt_books.h"
#include "rangereports/range_ledger_dates.h"
#include "rangereports/range_ledgers.h"
#include "ledger/khoang_cap.h"
#include "ledger/range_book_dialogs.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/khoang_thang.h"

namespace quvel::rangereports {

namespace {

// The variables of khoang_thang followed by those of the program's own dialog.
template <class Values>
std::vector<std::string> monthRangeFields() {
    // The lists are joined without removing duplicates, so a name used by both dialogs appears
    // twice.
    std::vector<std::string> fields = shell::dialogFieldNames<shell::KhoangThang>();
    for (std::string& name : shell::dialogFieldNames<Values>()) fields.push_back(std::move(name));
    return fields;
}

}  // namespace

void registerRangeReportPrograms(shell::ProgramHost& host) {
    // The callable copies the pointer, so it reads the host's services when the program starts.
    shell::ProgramHost* h = &host;
    host.context.registry.addProgram("bang_cdps_nt", monthRangeFields<ledger::KhoangCap>(), [h] {
        return bang_cdps_nt(h->context, h->reports, h->dialogs);
    });
}

void registerRangeBookPrograms(shell::ProgramHost& host) {
    shell::ProgramHost* h = &host;
    host.context.registry.addProgram(
        "socai_chitiet_nt", monthRangeFields<ledger::KhoangTkNt>(),
        [h] { return socai_chitiet_nt(h->context, h->reports, h->dialogs); });
    host.context.registry.addProgram(
        "socai_tonghop_nt", monthRangeFields<ledger::KhoangTkNt>(),
        [h] { return socai_tonghop_nt(h->context, h->reports, h->dialogs); });
    // This list is joined by hand because monthRangeFields begins with khoang_thang, while this
    // program asks khoang_ngay first.
    std::vector<std::string> dateFields = shell::dialogFieldNames<shell::KhoangNgay>();
    for (std::string& name : shell::dialogFieldNames<ledger::KhoangTkNt>())
        dateFields.push_back(std::move(name));
    host.context.registry.addProgram("socai_ct_ngay", std::move(dateFields), [h] {
        return socai_ct_ngay(h->context, h->reports, h->dialogs);
    });
    // Both debt books ask the same dialogs, so their field lists are equal and only the function
    // started differs.
    host.context.registry.addProgram(
        "chitiet_cn_nt", monthRangeFields<ledger::ChitietCnNt>(),
        [h] { return chitiet_cn_nt(h->context, h->reports, h->dialogs); });
    host.context.registry.addProgram(
        "tonghop_cn_nt", monthRangeFields<ledger::ChitietCnNt>(),
        [h] { return tonghop_cn_nt(h->context, h->reports, h->dialogs); });
}

}  // namespace quvel::rangereports
