/*
 * Draws a dialog description on a DialogForm, waits in its modal loop, and returns the answer the
 * form derives from `btv`.
 */
#include "shell/dialogs/forms/qt_dialog_service.h"

#include "shell/dialogs/forms/dialog_form.h"

namespace quvel::shell::forms {

bool QtDialogService::run(DialogDescription& description, bool btv, const AskedValues&) {
    DialogForm form(m_parent, description, m_prompter, m_lists);
    form.exec();
    return form.btv(btv);
}

DialogPlace QtDialogService::place() const { return placeOf(m_session); }

}  // namespace quvel::shell::forms
