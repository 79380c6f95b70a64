#include "platform/ui/choice_box.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "platform/ui/upper_case.h"

namespace quvel::ui {

namespace {

constexpr Qt::MatchFlags kEqual = Qt::MatchExactly | Qt::MatchCaseSensitive;

bool isEnter(const QKeyEvent* key) {
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

}  // namespace

ChoiceBox::ChoiceBox(QWidget* parent, const QStringList& choices, bool typed, int maxLength)
    : QComboBox(parent), m_typed(typed) {
    addItems(choices);
    if (!typed) return;
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completing a typed text to a longer choice would change what was typed.
    setCompleter(nullptr);
    if (maxLength > 0) lineEdit()->setMaxLength(maxLength);
    upperCaseAsTyped(this);  // first, so that the text followed is already in capitals
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { followTyped(); });
}

void ChoiceBox::showValue(const QString& value) {
    int index = findText(value, kEqual);
    if (index < 0 && !m_typed) {
        addItem(value);
        index = count() - 1;
    }
    setCurrentIndex(index);
    if (m_typed && currentText() != value) setEditText(value);
}

QString ChoiceBox::value() const { return m_typed ? currentText().toUpper() : currentText(); }

void ChoiceBox::followTyped() {
    const QString typed = lineEdit()->text();
    const int index = findText(typed, kEqual);
    if (index == currentIndex()) return;
    const int cursor = lineEdit()->cursorPosition();
    setCurrentIndex(index);  // with no choice current the line is cleared: put the text back
    if (lineEdit()->text() != typed) setEditText(typed);
    lineEdit()->setCursorPosition(cursor);
}

// Enter is the form's, which moves on: the list neither takes it nor reads a choice from it.
void ChoiceBox::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace quvel::ui
