#include "platform/ui/entry_rules.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace quvel::ui {

namespace {

bool isEnter(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           modifiers == Qt::NoModifier;
}

}  // namespace

EntryRules::EntryRules(QWidget* form) : QObject(form), m_form(form) {}

EntryRules* EntryRules::install(QWidget* form) {
    auto* rules = new EntryRules(form);
    form->installEventFilter(rules);
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        box->setCursorPosition(0);
        // A text set by the program (setText clears the modified flag), not one being typed.
        connect(box, &QLineEdit::textChanged, rules, [box] {
            if (!box->hasFocus() && !box->isModified()) box->setCursorPosition(0);
        });
    }
    return rules;
}

void EntryRules::showStarts() {
    for (QLineEdit* box : m_form->findChildren<QLineEdit*>())
        if (!box->hasFocus()) box->setCursorPosition(0);
}

// A box takes the keys it uses itself (a text editor its Enter, a button its press); an Enter
// that no box took comes up to the form, which moves the focus on.
bool EntryRules::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_form) return false;
    if (event->type() == QEvent::Show) {
        showStarts();
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isEnter(key)) return false;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != m_form->window()) return false;
    if (auto* button = qobject_cast<QAbstractButton*>(focus)) {
        button->click();
        return true;
    }
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(focus, &tab);
    return true;
}

}  // namespace quvel::ui
