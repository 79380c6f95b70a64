// The two dialogs of the posting searches as Qt forms ("Chän th«ng sè"): khoang_sotien, two
// amount boxes of up to twelve digits shown with their thousands points once left, and
// khoang_tk_nt1, the debit and the credit account (upper case) with their names beside them,
// looked up in TKTH with the chart's lookup list when the focus leaves a box. OK and Cancel (also
// Esc) say btv; the window box gives it back unchanged.
#pragma once

#include <QWidget>

#include "platform/base/prompter.h"
#include "rangereports/posting_search.h"
#include "shell/lookup_lists.h"
#include "shell/session.h"

namespace quvel::rangereports::forms {

class QtPostingSearchDialogs : public PostingSearchDialogs {
  public:
    // Requires: `parent`, `session` and `prompter` outlive the dialogs.
    QtPostingSearchDialogs(QWidget* parent, const shell::Session& session, Prompter& prompter,
                           shell::LookupLists lists)
        : m_parent(parent), m_session(session), m_prompter(prompter), m_lists(std::move(lists)) {}

    KhoangSotien khoang_sotien(KhoangSotien values) override;
    KhoangTkNt1 khoang_tk_nt1(KhoangTkNt1 values) override;

  private:
    QWidget* m_parent;
    const shell::Session& m_session;
    Prompter& m_prompter;
    shell::LookupLists m_lists;
};

}  // namespace quvel::rangereports::forms
