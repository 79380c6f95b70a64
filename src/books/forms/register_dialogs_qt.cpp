/*
 * Shows the register dialog modally from the given values and reads its boxes back, however it
 * closed.
 */
#include "books/forms/register_dialogs_qt.h"

#include "books/forms/register_dialog_form.h"

namespace quvel::books::forms {

KhoangNgay1 QtRegisterDialogs::khoang_ngay1(KhoangNgay1 values) {
    RegisterDialogForm form(m_parent, m_prompter, values);
    form.exec();
    return form.values(values);
}

}  // namespace quvel::books::forms
