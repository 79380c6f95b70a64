/*
 * Rewrites a line edit's text in upper case after each user edit.
 */
#include "platform/ui/upper_case.h"

#include <QComboBox>
#include <QLineEdit>

namespace quvel::ui {

void upperCaseAsTyped(QLineEdit* box) {
    // textEdited is not emitted by setText, so the rewrite does not call this again.
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& typed) {
        const QString upper = typed.toUpper();
        if (upper == typed) return;
        const int cursor = box->cursorPosition();
        box->setText(upper);
        box->setCursorPosition(cursor);
    });
}

void upperCaseAsTyped(QComboBox* list) { upperCaseAsTyped(list->lineEdit()); }

}  // namespace quvel::ui
