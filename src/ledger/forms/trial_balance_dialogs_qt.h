// The trial balances' dialog of the program: khoang_cap builds its BookDialogForm over the main
// window with the two level switches ("Taát caû taøi khoaûn meï:", "Taát caû taøi khoaûn con:"),
// each a "C"/"K" list with the word "Coù" or "Khoâng" beside it once it is left, fills it from the
// caller's values, waits until it closes and gives the values back with btv.
#pragma once

#include <QPointer>
#include <QWidget>

#include "ledger/trial_balance_dialogs.h"
#include "platform/base/prompter.h"

namespace quvel::ledger::forms {

class QtTrialBalanceDialogs : public TrialBalanceDialogs {
  public:
    QtTrialBalanceDialogs(QWidget* parent, Prompter& prompter)
        : m_parent(parent), m_prompter(prompter) {}

    KhoangCap khoang_cap(KhoangCap values) override;

  private:
    QPointer<QWidget> m_parent;
    Prompter& m_prompter;
};

}  // namespace quvel::ledger::forms
