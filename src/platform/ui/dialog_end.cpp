/*
 * Records which button ended a dialog and turns that into the caller's yes or no. The button
 * pair's signals set m_outcome and close the dialog; btv() is read afterwards.
 */
#include "platform/ui/dialog_end.h"

#include <QBoxLayout>
#include <QDialog>

#include "platform/ui/cmg_nhan_huy.h"

namespace quvel::ui {

// The handlers keep `this`, so the DialogEnd must live as long as the dialog can be clicked.
CmgNhanHuy* DialogEnd::addButtons(QDialog* dialog, QBoxLayout* column,
                                  std::function<bool()> acceptable) {
    auto* buttons = new CmgNhanHuy(dialog);
    column->addWidget(buttons, 0, Qt::AlignCenter);
    QObject::connect(buttons, &CmgNhanHuy::accepted, dialog,
                     [this, dialog, acceptable = std::move(acceptable)] {
                         if (acceptable && !acceptable()) return;
                         // Set before accept(), so that code run by the dialog's closing already
                         // reads the right outcome.
                         m_outcome = Outcome::Accepted;
                         dialog->accept();
                     });
    QObject::connect(buttons, &CmgNhanHuy::cancelled, dialog, [this, dialog] {
        m_outcome = Outcome::Cancelled;
        dialog->reject();
    });
    return buttons;
}

bool DialogEnd::btv(bool before) const {
    switch (m_outcome) {
        case Outcome::Accepted:
            return true;
        case Outcome::Cancelled:
            return false;
        // The starting value, which only the two buttons change.
        case Outcome::Closed:
            break;
    }
    return before;
}

}  // namespace quvel::ui
