// The password change form DoiMatKhau: three masked entries (old password, new password,
// confirmation) and the accept/cancel pair. OK closes it only when the new password passes the
// form's test (the refusal is shown and the form stays open); Enter in the confirmation presses
// OK, Esc cancels.
#pragma once

#include <QDialog>
#include <optional>

#include "platform/base/prompter.h"
#include "shell/start/doi_mat_khau.h"

class QLineEdit;

namespace quvel::ui {
class CmgNhanHuy;
}

namespace quvel::shell::forms {

class DoiMatKhauForm : public QDialog {
    Q_OBJECT

  public:
    DoiMatKhauForm(Prompter& prompter, QWidget* parent = nullptr);

    // Shows the form modally; the entries when it was confirmed.
    std::optional<PasswordChange> ask();

    QLineEdit* oldEntry() const { return m_old; }
    QLineEdit* newEntry() const { return m_new; }
    QLineEdit* confirmationEntry() const { return m_confirmation; }
    ui::CmgNhanHuy* buttons() const { return m_buttons; }

  private:
    PasswordChange entries() const;
    void tryAccept();

    Prompter& m_prompter;
    QLineEdit* m_old;
    QLineEdit* m_new;
    QLineEdit* m_confirmation;
    ui::CmgNhanHuy* m_buttons;
};

}  // namespace quvel::shell::forms
