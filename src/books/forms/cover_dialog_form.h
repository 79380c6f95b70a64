// The book covers' dialog bia_sosach ("Chän th«ng sè"): the month and year boxes (th1, nm1, of
// two and four digits), the cover type loaibc1 (a drop-down list of the nine codes, typed text
// upper-cased) with a read-only title box beside it that shows the type's title whenever the
// list loses the focus and keeps its earlier text for a code outside the nine, and the two
// account boxes (sotk1, sotk2, eight characters, upper-cased, no lookup), over the accept/cancel
// pair. Accept and Cancel (also Esc) close it and say so; the window box closes it without
// saying either.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "books/book_cover_dialog.h"
#include "platform/base/prompter.h"
#include "platform/text/codec.h"
#include "platform/ui/dialog_end.h"

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace quvel::books::forms {

class CoverDialogForm : public QDialog {
    Q_OBJECT

  public:
    using Outcome = ui::DialogEnd::Outcome;

    // The boxes start from `values`; each input carries its variable's name, the title box is
    // named txtTieude and is empty until the list is first left.
    CoverDialogForm(QWidget* parent, Prompter& prompter, const BiaSosach& values);

    // The boxes' values (month, year and accounts blank-padded to their widths), with btv from
    // the way the form was closed (`before.btv` if by the window box).
    BiaSosach values(const BiaSosach& before) const;
    Outcome outcome() const { return m_end.outcome(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* addBox(const char* name, text::Code labelCode, const std::string& label, int width,
                      bool digitsOnly, bool upperCase, std::string_view value);
    bool readable();
    std::string typeCode() const;

    QFormLayout* m_form = nullptr;
    QLineEdit* m_th1 = nullptr;
    QLineEdit* m_nm1 = nullptr;
    QComboBox* m_loaibc1 = nullptr;
    QLineEdit* m_title = nullptr;
    QLineEdit* m_sotk1 = nullptr;
    QLineEdit* m_sotk2 = nullptr;
    Prompter& m_prompter;
    ui::DialogEnd m_end;
};

}  // namespace quvel::books::forms
