// The dialog service of a headless run: every dialog answered from the FIELD=VALUE answers of
// the command line, named by the dialog's own fields, as OK would accept them. A field that is
// not answered keeps the value the program opened the dialog with (the range the settings
// remember); answers for other names are left to the program's other dialogs; a code's name box
// is filled from its catalog as the form fills it; the description's check refuses as the form
// would. A value its field cannot hold (too long, or not digits in a box that takes digits only),
// or a refusal, cancels the dialog and is kept as the run's failure.
#pragma once

#include "platform/base/status.h"
#include "shell/dialogs/dialog_service.h"
#include "shell/program_host.h"
#include "shell/session.h"

namespace quvel::dataset {

class AnsweredDialogService : public shell::DialogService {
  public:
    // Requires: `answers` and `session` outlive this object.
    AnsweredDialogService(const shell::FieldAnswers& answers, const shell::Session& session)
        : m_answers(answers), m_session(session) {}

    // The first answer a dialog could not take; ok when every one was taken.
    const Status& failure() const { return m_failure; }

    // Fills the fields from the answers (what run() does before the check).
    Status fill(std::vector<shell::DialogField>& fields) const;

  protected:
    bool run(shell::DialogDescription& description, bool btv,
             const shell::AskedValues& asked) override;
    shell::DialogPlace place() const override { return shell::placeOf(m_session); }

  private:
    const shell::FieldAnswers& m_answers;
    const shell::Session& m_session;
    Status m_failure;
};

}  // namespace quvel::dataset
