#include "vouchers/forms/line_list_program.h"

#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "vouchers/forms/discard_keys.h"
#include "vouchers/forms/line_list_columns.h"
#include "vouchers/forms/line_list_screen.h"
#include "vouchers/line_procedures.h"

namespace quvel::vouchers::forms {

void runPostingLines(VoucherList& list, const LineListServices& services, QWidget* parent) {
    if (!list.hasCurrent()) return;
    discardPendingKeys();
    {
        ui::KeyLevel suspended = services.keys.suspend();  // the voucher list's keys rest
        LineListScreen* screen = nullptr;
        auto openForm = [&](EditMode mode) {
            auto draft = prepareLine(list, mode);
            if (!draft) return;
            LineForm form(list, *draft, services.prompter, services.lookups, screen);
            form.exec();
        };
        DetailKeys keys{[&] { openForm(EditMode::Add); }, [&] { openForm(EditMode::Edit); },
                        [&] { deleteLine(list, services.prompter, services.programTitle); }};
        LineListScreen view(list.ctct(), postingListColumns(list),
                            ui::screenText(text::Code::Tcvn3, lineListTitle(list)), services.keys,
                            keys, parent);
        screen = &view;
        view.exec();
    }
    if (Status closed = closeLines(list); !closed) services.prompter.ThongBao(closed.message());
    discardPendingKeys();
}

}  // namespace quvel::vouchers::forms
