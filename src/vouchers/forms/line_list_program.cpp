/*
 * Runs the posting-line list of one voucher from opening to closing. The list screen is modal: its
 * add and edit keys prepare a draft and open the line form over it, its delete key goes straight
 * to the line procedure, and closing the screen leads to the closing step on the lines.
 */
#include "vouchers/forms/line_list_program.h"

#include "platform/text/literal.h"
#include "platform/ui/discard_keys.h"
#include "platform/ui/line_list_screen.h"
#include "platform/ui/screen_text.h"
#include "vouchers/forms/line_list_columns.h"
#include "vouchers/line_procedures.h"

namespace quvel::vouchers::forms {

void runPostingLines(VoucherList& list, const LineListServices& services, QWidget* parent) {
    if (!list.hasCurrent()) return;
    ui::discardPendingKeys();
    {
        ui::KeyLevel suspended = services.keys.suspend();  // the voucher list's keys rest
        // The keys must exist before the screen, yet the form needs the screen as its parent. The
        // pointer breaks that circle: it is set before exec(), hence before a key can run
        // openForm.
        ui::LineListScreen* screen = nullptr;
        auto openForm = [&](EditMode mode) {
            auto draft = prepareLine(list, mode);
            // No draft means the line can't be added or edited now, so no form opens.
            if (!draft) return;
            LineForm form(list, *draft, services.prompter, services.lookups, screen);
            form.exec();
        };
        ui::DetailKeys keys{[&] { openForm(EditMode::Add); }, [&] { openForm(EditMode::Edit); },
                            [&] { deleteLine(list, services.prompter, services.programTitle); }};
        ui::LineListScreen view(list.ctct(), postingListColumns(list),
                                ui::screenText(text::Code::Tcvn3, lineListTitle(list)),
                                services.keys, keys, parent);
        screen = &view;
        view.exec();
    }
    // Runs after the block has ended, so the screen is gone and the voucher list's keys are back
    // before a failure is shown.
    if (Status closed = closeLines(list); !closed) services.prompter.ThongBao(closed.message());
    ui::discardPendingKeys();
}

}  // namespace quvel::vouchers::forms
