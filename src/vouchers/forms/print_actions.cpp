#include "vouchers/forms/print_actions.h"

#include "vouchers/filter_procedure.h"
#include "vouchers/print_invoice_list.h"
#include "vouchers/print_voucher.h"

namespace quvel::vouchers::forms {

namespace {

PrintTarget printTarget(const PrintFilterServices& services) {
    report::ReportParameters company;
    company.set("tencongty", services.session.m_tencongty);
    company.set("diachi", services.session.m_diachi);
    company.set("masothue", services.session.m_masothue);
    return {*services.reports, services.session.drepo, company};
}

void tell(Prompter& prompter, const Status& status) {
    if (!status) prompter.ThongBao(status.message());
}

}  // namespace

void addPrintAndFilterActions(ListKeyActions& actions, VoucherList& list,
                              const PrintFilterServices& services) {
    const PrintFilterServices* s = &services;
    VoucherList* l = &list;
    if (!actions.print && services.reports)
        actions.print = [s, l] {
            tell(s->prompter, BC51_khac(*l, s->prompter, printTarget(*s)));
            l->followCurrent();
        };
    if (!actions.invoiceList && services.reports)
        actions.invoiceList = [s, l] {
            tell(s->prompter, BC51_bangke(*l, s->prompter, printTarget(*s)));
            l->followCurrent();
        };
    if (!actions.filter)
        actions.filter = [s, l] {
            auto outcome = trichloc(*l, s->prompter, [s, l](const FilterValues& start) {
                return askFilter(*l, s->prompter, s->lookups, start, s->parent);
            });
            if (!outcome) tell(s->prompter, outcome.status());
        };
}

}  // namespace quvel::vouchers::forms
