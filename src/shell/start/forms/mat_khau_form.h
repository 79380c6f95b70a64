// MatKhau, the login form: one masked entry of up to 25 characters and the button
// "Chấp nhận". Enter in the entry presses the button; the button (or the close box) closes the
// form and hands the typed text to the login loop. Each time it opens the entry is empty.
#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QPushButton;

namespace quvel::shell::forms {

inline constexpr int kPasswordEntryLength = 25;

class MatKhauForm : public QDialog {
    Q_OBJECT

  public:
    explicit MatKhauForm(QWidget* parent = nullptr);

    // Shows the form modally; the text typed, as UTF-8.
    std::string ask();

    QLineEdit* entry() const { return m_entry; }
    QPushButton* acceptButton() const { return m_accept; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;  // Esc does not close it

  private:
    QLineEdit* m_entry;
    QPushButton* m_accept;
};

// A masked entry as the password forms have it: "*" for each character.
QLineEdit* makePasswordEntry(QWidget* parent, const char* objectName);

}  // namespace quvel::shell::forms
