// The widgets of a catalog list and its add/edit form as the stock forms tests reach them: a box
// by its variable, the list's grid, the OK/Cancel pair, and a focus move as Tab makes it.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/browse_grid.h"
#include "platform/ui/cmg_nhan_huy.h"

namespace quvel::stock::forms::widgets {

inline QLineEdit* box(QWidget* form, const char* name) {
    return form->findChild<QLineEdit*>(QString::fromLatin1(name));
}
inline ui::BrowseGrid* grid(QWidget* list) { return list->findChild<ui::BrowseGrid*>(); }
inline void clickOk(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command1()->click(); }
inline void clickCancel(QWidget* form) { form->findChild<ui::CmgNhanHuy*>()->command2()->click(); }
// Moves the focus from one box of an active form to another, as Tab would.
inline void moveFocus(QWidget* form, QWidget* to) {
    QApplication::setActiveWindow(form);
    to->setFocus();
    QTest::qWait(20);
}

}  // namespace quvel::stock::forms::widgets
