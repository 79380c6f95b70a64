// The list keys that print and filter (F12 the voucher in two copies, F11 its invoice list, F7
// the filter), bound to one open list for as long as its screen is open. A key already given an
// action by the caller keeps it.
#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/report/report_service.h"
#include "shell/session.h"
#include "vouchers/forms/filter_dialog.h"
#include "vouchers/forms/voucher_list_screen.h"

namespace quvel::vouchers::forms {

struct PrintFilterServices {
    const shell::Session& session;  // the report folder and the company's particulars
    Prompter& prompter;
    report::ReportService* reports;  // none: F11 and F12 print nothing
    FilterLookups lookups;
    QPointer<QWidget> parent;
};

// Requires: `list` and everything `services` refers to outlive the actions.
void addPrintAndFilterActions(ListKeyActions& actions, VoucherList& list,
                              const PrintFilterServices& services);

}  // namespace quvel::vouchers::forms
