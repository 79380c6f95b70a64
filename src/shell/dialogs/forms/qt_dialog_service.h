// The program's dialog service: each description drawn on the one form (dialog_form.h) over the
// main window, its code rows opening the catalogs' lookup lists of the program.
#pragma once

#include "platform/base/prompter.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/lookup_lists.h"
#include "shell/session.h"

class QWidget;

namespace quvel::shell::forms {

class QtDialogService : public DialogService {
  public:
    // Requires: every argument outlives the service.
    QtDialogService(QWidget* parent, const Session& session, Prompter& prompter,
                    const LookupLists& lists)
        : m_parent(parent), m_session(session), m_prompter(prompter), m_lists(lists) {}

  protected:
    bool run(DialogDescription& description, bool btv, const AskedValues& asked) override;
    DialogPlace place() const override;

  private:
    QWidget* m_parent;
    const Session& m_session;
    Prompter& m_prompter;
    const LookupLists& m_lists;
};

}  // namespace quvel::shell::forms
