// cac_nut: the button bar of the list screens, built from a table of buttons: the nine-button
// bar of the voucher list screens unless the screen gives its own. Each button but the exit
// button runs the command that the list's function key runs, through the key levels: the command
// runs after the click has been handled and only while the list's level is still the current
// one, so the bar never acts for a form opened over the list. The exit button closes the form
// that holds the bar. The form enables and disables the buttons by their member names.
#pragma once

#include <QKeyCombination>
#include <QWidget>
#include <optional>
#include <span>
#include <vector>

class QPushButton;

namespace quvel::ui {

class KeyLevels;

// One button of a bar: its member name, its VNI caption (a backslash and "<" before the access
// key) and the function key it sends; none for the exit button.
struct BarButton {
    const char* member;
    const char* shownVni;
    std::optional<Qt::Key> key;
};

// The nine buttons of the voucher list screens, in bar order.
std::span<const BarButton> voucherBar();

class CacNut : public QWidget {
    Q_OBJECT

  public:
    CacNut(KeyLevels& keys, QWidget* parent, std::span<const BarButton> bar = voucherBar());

    // By member name (the voucher bar's "Command1" ... "Command9"); null for another name.
    QPushButton* button(const QString& memberName) const;
    const std::vector<QPushButton*>& buttons() const { return m_buttons; }  // in bar order

  private:
    KeyLevels& m_keys;
    std::vector<QPushButton*> m_buttons;
};

}  // namespace quvel::ui
