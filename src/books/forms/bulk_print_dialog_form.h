// The bulk print's dialog in_chungtu ("Chän th«ng sè"): the kind, a drop-down list of the seven
// codes (typed text upper-cased) with a read-only box beside it that shows the kind's name
// whenever the list loses the focus (empty until then), the first and last numbers in boxes of
// four digits, over the accept/cancel pair. Accept and Cancel (also Esc) close it and say so; the
// window box closes it without saying either.
#pragma once

#include <QDialog>
#include <string>

#include "books/bulk_print_dialog.h"
#include "platform/ui/dialog_end.h"

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace quvel::books::forms {

class BulkPrintDialogForm : public QDialog {
    Q_OBJECT

  public:
    using Outcome = ui::DialogEnd::Outcome;

    // The boxes start from `values`; the list and the boxes carry the variables' names
    // (loaict1, tuso1, denso1), the name box "txtLoaict".
    BulkPrintDialogForm(QWidget* parent, const InChungtu& values);

    // The boxes' values as typed (VNI bytes), with btv from the way the form was closed
    // (`before.btv` if by the window box).
    InChungtu values(const InChungtu& before) const;
    Outcome outcome() const { return m_end.outcome(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* addNumber(const char* name, const char* labelVni, const std::string& value);
    std::string kindCode() const;

    QComboBox* m_kind = nullptr;
    QLineEdit* m_kindName = nullptr;
    QLineEdit* m_tuso = nullptr;
    QLineEdit* m_denso = nullptr;
    QFormLayout* m_form = nullptr;
    ui::DialogEnd m_end;
};

}  // namespace quvel::books::forms
