// The voucher register's dialog khoang_ngay1 ("Chän th«ng sè"): the two date boxes (ngay1,
// ngay2) and the seven kind switches, each a drop-down list of "C"/"K" (typed text upper-cased)
// with a read-only word box beside it, written when the list loses the focus and empty until
// then, over the accept/cancel pair. Accept (once both dates read) and Cancel (also Esc) close it
// and say so; the window box closes it without saying either.
#pragma once

#include <QDialog>
#include <string>
#include <string_view>
#include <vector>

#include "books/khoang_ngay1.h"
#include "platform/base/prompter.h"
#include "platform/ui/dialog_end.h"

class QComboBox;
class QFormLayout;
class QLineEdit;

namespace quvel::books::forms {

class RegisterDialogForm : public QDialog {
    Q_OBJECT

  public:
    using Outcome = ui::DialogEnd::Outcome;

    // The boxes start from `values`; the date boxes and lists carry the variables' names.
    RegisterDialogForm(QWidget* parent, Prompter& prompter, const KhoangNgay1& values);

    // The boxes' values, with btv from the way the form was closed (`values.btv` if by the
    // window box). A date box holding no date gives a blank date.
    KhoangNgay1 values(const KhoangNgay1& before) const;
    Outcome outcome() const { return m_end.outcome(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Switch {
        std::string KhoangNgay1::*member = nullptr;
        QComboBox* list = nullptr;
        QLineEdit* word = nullptr;
    };
    QLineEdit* addDate(const char* name, const char* labelTcvn3, const Date& date);
    void addSwitch(std::string KhoangNgay1::*member, const char* name, const char* labelVni,
                   const char* wordBox, std::string_view value);
    static std::string choice(const QComboBox& list);

    QFormLayout* m_form = nullptr;
    QLineEdit* m_ngay1 = nullptr;
    QLineEdit* m_ngay2 = nullptr;
    std::vector<Switch> m_switches;
    Prompter& m_prompter;
    ui::DialogEnd m_end;
};

}  // namespace quvel::books::forms
