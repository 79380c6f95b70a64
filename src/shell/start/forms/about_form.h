// The About form, the program's about box: modal, without maximise and minimise buttons; it
// names the program. The About bar of the menu opens it.
#pragma once

#include <QDialog>

#include "shell/session.h"

namespace quvel::shell::forms {

class AboutForm : public QDialog {
    Q_OBJECT

  public:
    explicit AboutForm(const Session& session, QWidget* parent = nullptr);
};

}  // namespace quvel::shell::forms
