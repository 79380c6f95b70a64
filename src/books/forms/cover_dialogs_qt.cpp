/*
 * Runs the cover dialog modally and reads its boxes back before the form is destroyed.
 */
#include "books/forms/cover_dialogs_qt.h"

#include "books/forms/cover_dialog_form.h"

namespace quvel::books::forms {

BiaSosach QtCoverDialogs::bia_sosach(BiaSosach values) {
    CoverDialogForm form(m_parent, m_prompter, values);
    form.exec();
    return form.values(values);
}

}  // namespace quvel::books::forms
