// The template reload's dialog mau_bctc ("Chän th«ng sè"): the label "Maãu baùo caùo:", the kind
// loaibc1 (a drop-down list of CDKT, KQKD, LCTT, TMBC, TKQT, NSNN that also takes typed text,
// upper-cased, at most nine characters) with a read-only title box without tab stop beside it,
// which shows the title of the kind the value begins with whenever the list loses the focus, over
// the accept/cancel pair cmgnhan_huy. Accept closes it with btv true, Cancel (also Esc) with btv
// false; the window box leaves btv as it was.
#pragma once

#include <QDialog>
#include <string>

#include "platform/ui/dialog_end.h"
#include "statements/template_reload_dialogs.h"

class QComboBox;
class QLineEdit;

namespace quvel::statements::forms {

class MauBctcForm : public QDialog {
    Q_OBJECT

  public:
    using Outcome = ui::DialogEnd::Outcome;

    // The list is named loaibc1, the title box txtTieude.
    MauBctcForm(QWidget* parent, const MauBctc& values);

    MauBctc values(const MauBctc& before) const;
    Outcome outcome() const { return m_end.outcome(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::string kind() const;

    QComboBox* m_loaibc1 = nullptr;
    QLineEdit* m_title = nullptr;
    ui::DialogEnd m_end;
};

}  // namespace quvel::statements::forms
