// The drop-down list of a choice. A list that takes typed text shows what is typed in capitals
// and keeps it as typed: the choice it equals becomes the current one, and a text outside the
// choices stays the list's text with no choice current (it is never added to the choices, and
// never turns into the first of them, however the list is left). Enter keeps the shown text and
// lets the form move on, as in a text box. A list that takes no typed text shows a value outside
// its choices by adding it to them.
#pragma once

#include <QComboBox>
#include <QStringList>

namespace quvel::ui {

class ChoiceBox : public QComboBox {
  public:
    // `maxLength` bounds the typed text (0: no bound).
    ChoiceBox(QWidget* parent, const QStringList& choices, bool typed, int maxLength = 0);

    bool takesTypedText() const { return m_typed; }
    // Shows `value`: the choice it equals, or the value itself.
    void showValue(const QString& value);
    // The shown text; in capitals in a list that takes typed text.
    QString value() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The choice the typed text equals becomes current; none when it equals none.
    void followTyped();

    bool m_typed = false;
};

}  // namespace quvel::ui
