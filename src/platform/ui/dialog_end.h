// How a parameter dialog ends: its accept/cancel pair (cmgnhan_huy) under the rows, OK accepting
// once the dialog's own check lets it, Cancel or Esc cancelling; a dialog closed any other way
// (its window's close button) leaves the caller's btv as it was.
#pragma once

#include <functional>

class QBoxLayout;
class QDialog;

namespace quvel::ui {

class CmgNhanHuy;

class DialogEnd {
  public:
    enum class Outcome { Closed, Accepted, Cancelled };

    // Adds the pair to `column`, centred; `acceptable`, when given, may keep the dialog open on OK
    // (it shows its own note).
    CmgNhanHuy* addButtons(QDialog* dialog, QBoxLayout* column,
                           std::function<bool()> acceptable = {});

    Outcome outcome() const { return m_outcome; }
    // True after OK, false after Cancel, `before` when the dialog was closed otherwise.
    bool btv(bool before) const;

  private:
    Outcome m_outcome = Outcome::Closed;
};

}  // namespace quvel::ui
