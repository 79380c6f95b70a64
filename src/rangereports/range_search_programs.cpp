/*
 * Puts six programs into the command registry, each as a name, the field names of its two dialogs
 * and a lambda that starts it. Registering runs nothing: a lambda reaches the context, dialogs
 * and, for the VAT lists, the report service through the host only when its program is started.
 * The two searches are handed the posting list view instead of the report service.
 */
#include "rangereports/range_search_programs.h"

#include "rangereports/range_vat_list.h"
#include "ledger/vat_list_dialogs.h"
#include "rangereports/posting_search.h"
#include "shell/reports/khoang_catalog.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/reports/khoang_thang.h"

namespace quvel::rangereports {

namespace {

// The names of the first dialog come before those of the second, and a name that both dialogs had
// would be listed twice.
template <class First, class Second>
std::vector<std::string> fieldsOf() {
    std::vector<std::string> fields = shell::dialogFieldNames<First>();
    for (std::string& name : shell::dialogFieldNames<Second>()) fields.push_back(std::move(name));
    return fields;
}

}  // namespace

void registerRangeSearchPrograms(shell::ProgramHost& host, PostingListView& list) {
    // The lambdas copy these pointers, so they do not depend on this function's parameters after
    // it returns.
    shell::ProgramHost* h = &host;
    PostingListView* l = &list;
    shell::CommandRegistry& registry = host.context.registry;
    registry.addProgram("bk_02gtgt_nt", fieldsOf<shell::KhoangThang, ledger::KhoangDaura>(),
                        [h] { return bk_02gtgt_nt(h->context, h->reports, h->dialogs); });
    registry.addProgram("bk_03gtgt_nt", fieldsOf<shell::KhoangThang, ledger::KhoangDauvao>(),
                        [h] { return bk_03gtgt_nt(h->context, h->reports, h->dialogs); });
    registry.addProgram("bk_02gtgt_nhom", fieldsOf<shell::KhoangThang, shell::KhoangNhom>(),
                        [h] { return bk_02gtgt_nhom(h->context, h->reports, h->dialogs); });
    registry.addProgram("bk_03gtgt_nhom", fieldsOf<shell::KhoangThang, shell::KhoangNhom>(),
                        [h] { return bk_03gtgt_nhom(h->context, h->reports, h->dialogs); });
    registry.addProgram("tim_sotien", fieldsOf<shell::KhoangNgay, KhoangSotien>(),
                        [h, l] { return tim_sotien(h->context, h->dialogs, *l); });
    registry.addProgram("tim_doiung", fieldsOf<shell::KhoangNgay, KhoangTkNt1>(),
                        [h, l] { return tim_doiung(h->context, h->dialogs, *l); });
}

}  // namespace quvel::rangereports
