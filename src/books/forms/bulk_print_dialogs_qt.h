// The bulk print's dialog in the program: in_chungtu builds its BulkPrintDialogForm over the main
// window, started from the caller's values, waits until it closes and gives the values back with
// btv.
#pragma once

#include <QPointer>
#include <QWidget>

#include "books/bulk_print_dialog.h"

namespace quvel::books::forms {

class QtBulkPrintDialogs : public BulkPrintDialogs {
  public:
    explicit QtBulkPrintDialogs(QWidget* parent) : m_parent(parent) {}

    InChungtu in_chungtu(InChungtu values) override;

  private:
    QPointer<QWidget> m_parent;
};

}  // namespace quvel::books::forms
