// The voucher register's dialog in the program: khoang_ngay1 builds its RegisterDialogForm over
// the main window, started from the caller's values, waits until it closes and gives the values
// back with btv.
#pragma once

#include <QPointer>
#include <QWidget>

#include "books/khoang_ngay1.h"
#include "platform/base/prompter.h"

namespace quvel::books::forms {

class QtRegisterDialogs : public RegisterDialogs {
  public:
    QtRegisterDialogs(QWidget* parent, Prompter& prompter)
        : m_parent(parent), m_prompter(prompter) {}

    KhoangNgay1 khoang_ngay1(KhoangNgay1 values) override;

  private:
    QPointer<QWidget> m_parent;
    Prompter& m_prompter;
};

}  // namespace quvel::books::forms
