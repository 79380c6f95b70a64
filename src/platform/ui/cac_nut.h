// cac_nut: the nine-button bar of the voucher list screens. Each button but the exit button
// runs the command that the list's function key runs, through the key levels: the command runs
// after the click has been handled and only while the list's level is still the current one, so
// the bar never acts for a form opened over the list. The exit button closes the form that holds
// the bar. The form enables and disables the buttons by their member names.
#pragma once

#include <QKeyCombination>
#include <QWidget>
#include <vector>

class QPushButton;

namespace quvel::ui {

class KeyLevels;

class CacNut : public QWidget {
    Q_OBJECT

  public:
    CacNut(KeyLevels& keys, QWidget* parent);

    // By member name: "Command1" ... "Command9"; null for another name.
    QPushButton* button(const QString& memberName) const;
    const std::vector<QPushButton*>& buttons() const { return m_buttons; }  // in bar order

  private:
    KeyLevels& m_keys;
    std::vector<QPushButton*> m_buttons;
};

}  // namespace quvel::ui
