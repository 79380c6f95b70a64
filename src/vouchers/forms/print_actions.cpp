/*
 * Fills the empty slots of a list's key actions with printing and filtering. Each action holds
 * pointers to the list and the services, runs its procedure when the key is pressed and reports a
 * failure through the prompter.
 */
#include "vouchers/forms/print_actions.h"

#include "shell/program_run.h"
#include "shell/reports/report_run.h"
#include "vouchers/filter_procedure.h"
#include "vouchers/print_invoice_list.h"
#include "vouchers/print_voucher.h"

namespace quvel::vouchers::forms {

namespace {

// Dereferences the report service, so it may be called only where that is present; both print
// actions are set under that condition.
PrintTarget printTarget(const PrintFilterServices& services) {
    return {*services.reports, services.session.drepo, shell::companyParameters(services.session)};
}

}  // namespace

void addPrintAndFilterActions(ListKeyActions& actions, VoucherList& list,
                              const PrintFilterServices& services) {
    // A key's action has no caller to hand a failure to: it is shown, and that is all.
    const PrintFilterServices* s = &services;
    VoucherList* l = &list;
    if (!actions.print && services.reports)
        actions.print = [s, l] {
            (void)shell::tellFailure(s->prompter, BC51_khac(*l, s->prompter, printTarget(*s)));
            // Runs whether or not printing succeeded, so the detail tables follow the current
            // voucher again before the grids are refreshed.
            l->followCurrent();
        };
    if (!actions.invoiceList && services.reports)
        actions.invoiceList = [s, l] {
            (void)shell::tellFailure(s->prompter, BC51_bangke(*l, s->prompter, printTarget(*s)));
            l->followCurrent();
        };
    // Filtering needs no report service and is offered without one.
    if (!actions.filter)
        actions.filter = [s, l] {
            // The procedure calls back with the starting values when it wants the user's answer.
            // The parent is a QPointer, which reads as null once its widget is gone.
            auto outcome = trichloc(*l, s->prompter, [s, l](const FilterValues& start) {
                return askFilter(*l, s->prompter, s->lookups, start, s->parent);
            });
            if (!outcome) (void)shell::tellFailure(s->prompter, outcome.status());
        };
}

}  // namespace quvel::vouchers::forms
