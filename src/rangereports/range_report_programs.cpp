#include "rangereports/range_report_programs.h"

#include "rangereports/bang_cdps_nt.h"
#include "rangereports/range_debt_books.h"
#include "rangereports/range_ledger_dates.h"
#include "rangereports/range_ledgers.h"
#include "shell/reports/range_variables.h"

namespace quvel::rangereports {

namespace {

// The variables of khoang_thang followed by those of the program's own dialog.
template <class Values>
std::vector<std::string> monthRangeFields() {
    std::vector<std::string> fields = shell::rangeVariableNames<shell::KhoangThang>();
    for (std::string& name : shell::rangeVariableNames<Values>()) fields.push_back(std::move(name));
    return fields;
}

}  // namespace

void registerRangeReportPrograms(shell::ProgramHost& host) {
    shell::ProgramHost* h = &host;
    host.context.registry.addProgram("bang_cdps_nt", monthRangeFields<ledger::KhoangCap>(), [h] {
        return bang_cdps_nt(h->context, h->reports, h->dialogs);
    });
}

void registerRangeBookPrograms(shell::ProgramHost& host, ledger::RangeBookDialogs& dialogs) {
    shell::ProgramHost* h = &host;
    ledger::RangeBookDialogs* d = &dialogs;
    host.context.registry.addProgram(
        "socai_chitiet_nt", monthRangeFields<ledger::KhoangTkNt>(),
        [h, d] { return socai_chitiet_nt(h->context, h->reports, h->dialogs, *d); });
    host.context.registry.addProgram(
        "socai_tonghop_nt", monthRangeFields<ledger::KhoangTkNt>(),
        [h, d] { return socai_tonghop_nt(h->context, h->reports, h->dialogs, *d); });
    std::vector<std::string> dateFields = shell::rangeVariableNames<shell::KhoangNgay>();
    for (std::string& name : shell::rangeVariableNames<ledger::KhoangTkNt>())
        dateFields.push_back(std::move(name));
    host.context.registry.addProgram("socai_ct_ngay", std::move(dateFields), [h, d] {
        return socai_ct_ngay(h->context, h->reports, h->dialogs, *d);
    });
    host.context.registry.addProgram(
        "chitiet_cn_nt", monthRangeFields<ledger::ChitietCnNt>(),
        [h, d] { return chitiet_cn_nt(h->context, h->reports, h->dialogs, *d); });
    host.context.registry.addProgram(
        "tonghop_cn_nt", monthRangeFields<ledger::ChitietCnNt>(),
        [h, d] { return tonghop_cn_nt(h->context, h->reports, h->dialogs, *d); });
}

}  // namespace quvel::rangereports
