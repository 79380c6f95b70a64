/*
 * Runs the form modally and reads its boxes after exec() returns, while it still exists.
 */
#include "books/forms/bulk_print_dialogs_qt.h"

#include "books/forms/bulk_print_dialog_form.h"

namespace quvel::books::forms {

InChungtu QtBulkPrintDialogs::in_chungtu(InChungtu values) {
    BulkPrintDialogForm form(m_parent, values);
    form.exec();
    return form.values(values);
}

}  // namespace quvel::books::forms
