/*
 * Asks for the two account-level switches in one modal form and returns them with btv. No code
 * rows are added, so no lookup hook is needed.
 */
#include "ledger/forms/trial_balance_dialogs_qt.h"

#include "ledger/book_dialog_variables.h"
#include "ledger/forms/book_dialog_form.h"
#include "platform/text/literal.h"

namespace quvel::ledger::forms {

KhoangCap QtTrialBalanceDialogs::khoang_cap(KhoangCap values) {
    const std::vector<std::string> yesNo = {"C", "K"};
    BookDialogForm form(m_parent, m_prompter);
    form.addChoice({"cap1", text::vni("Taát caû taøi khoaûn meï:"), text::Code::Vni, yesNo,
                    switchWord, "txtCap1"});
    form.addChoice({"cap2", text::vni("Taát caû taøi khoaûn con:"), text::Code::Vni, yesNo,
                    switchWord, "txtCap2"});
    form.finish();
    // Filled after finish and before exec; the result below is read from the same two rows even
    // when the user cancels.
    form.setChoice("cap1", values.cap1);
    form.setChoice("cap2", values.cap2);
    form.exec();
    return {form.choice("cap1"), form.choice("cap2"), form.btv(values.btv)};
}

}  // namespace quvel::ledger::forms
