/*
 * Runs the invoice line list of the current voucher as a modal screen and settles the voucher
 * afterwards. Add and edit prepare a draft and open the form over the list, delete goes straight
 * to its procedure, and closeInvoices follows once the list has closed.
 */
#include "vouchers/forms/invoice_list_program.h"

#include "platform/text/literal.h"
#include "platform/ui/discard_keys.h"
#include "platform/ui/line_list_screen.h"
#include "platform/ui/screen_text.h"
#include "vouchers/forms/line_list_columns.h"
#include "vouchers/invoice_procedures.h"

namespace quvel::vouchers::forms {

void runInvoiceLines(VoucherList& list, const InvoiceListServices& services, QWidget* parent) {
    if (!list.hasCurrent() || !list.ctcthd()) return;
    ui::discardPendingKeys();
    {
        // Held for this block only, so the suspension ends before closeInvoices runs.
        ui::KeyLevel suspended = services.keys.suspend();  // the voucher list's keys rest
        // The form needs the list as its parent, but the list is built from keys that already hold
        // openForm; the pointer is filled in before exec.
        ui::LineListScreen* screen = nullptr;
        auto openForm = [&](EditMode mode) {
            auto draft = prepareInvoice(list, mode);
            if (!draft) return;
            InvoiceForm form(list, *draft, services.prompter, services.lookups,
                             services.programTitle, screen);
            form.exec();
        };
        ui::DetailKeys keys{[&] { openForm(EditMode::Add); }, [&] { openForm(EditMode::Edit); },
                            [&] { deleteInvoice(list, services.prompter, services.programTitle); }};
        ui::LineListScreen view(*list.ctcthd(), invoiceListColumns(list),
                                ui::screenText(text::Code::Tcvn3, invoiceListTitle(list)),
                                services.keys, keys, parent);
        screen = &view;
        view.exec();
    }
    if (Status closed = closeInvoices(list); !closed) services.prompter.ThongBao(closed.message());
    ui::discardPendingKeys();
}

}  // namespace quvel::vouchers::forms
