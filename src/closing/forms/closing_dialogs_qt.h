// The closing dialogs of the program: each builds its ClosingDialogForm over the main window,
// fills it from the caller's values, waits until it closes and gives the values back with btv.
#pragma once

#include <QPointer>
#include <QWidget>

#include "closing/closing_dialogs.h"
#include "platform/base/prompter.h"

namespace quvel::closing::forms {

class QtClosingDialogs : public ClosingDialogs {
  public:
    QtClosingDialogs(QWidget* parent, Prompter& prompter)
        : m_parent(parent), m_prompter(prompter) {}

    KhoangNgayKc khoang_ngay_kc(KhoangNgayKc values) override;
    KhoangHuyKc khoang_huy_kc(KhoangHuyKc values) override;
    KhoangSo2 khoang_so2(KhoangSo2 values) override;

  private:
    QPointer<QWidget> m_parent;
    Prompter& m_prompter;
};

}  // namespace quvel::closing::forms
