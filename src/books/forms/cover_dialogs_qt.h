// The book covers' dialog in the program: bia_sosach builds its CoverDialogForm over the main
// window, started from the caller's values, waits until it closes and gives the values back
// with btv.
#pragma once

#include <QPointer>
#include <QWidget>

#include "books/book_cover_dialog.h"
#include "platform/base/prompter.h"

namespace quvel::books::forms {

class QtCoverDialogs : public CoverDialogs {
  public:
    QtCoverDialogs(QWidget* parent, Prompter& prompter) : m_parent(parent), m_prompter(prompter) {}

    BiaSosach bia_sosach(BiaSosach values) override;

  private:
    QPointer<QWidget> m_parent;
    Prompter& m_prompter;
};

}  // namespace quvel::books::forms
