// The statement run's dialog as the program shows it: KhoangThangBctcForm ("Chän th«ng sè"), the
// from-month and year, the to-month and year (digits, two and four) and the kind box, an
// editable drop-down of the statement kinds (typed text turns to upper case) with a read-only
// box beside it that shows the kind's title when the kind box loses the focus, over the
// accept/cancel pair; and QtStatementDialogs, which builds it over the main window, fills it from
// the run's values, waits until it closes and gives the values back with btv (true after OK,
// false after Cancel or Esc, unchanged when the window box closed it). It reads no table.
#pragma once

#include <QDialog>
#include <QPointer>
#include <string>
#include <string_view>

#include "platform/ui/dialog_end.h"
#include "statements/khoang_thang_bctc.h"

class QComboBox;
class QLineEdit;

namespace quvel::statements::forms {

class KhoangThangBctcForm : public QDialog {
    Q_OBJECT

  public:
    using Outcome = ui::DialogEnd::Outcome;

    explicit KhoangThangBctcForm(QWidget* parent);

    // Stored bytes; months and years as typed (trailing blanks off), the kind upper case.
    void setValues(const KhoangThangBctc& values);
    KhoangThangBctc values(bool btvBefore) const;
    std::string title() const;  // VNI bytes of the box beside the kind

    Outcome outcome() const { return m_end.outcome(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void writeTitle();

    QLineEdit* m_th1 = nullptr;
    QLineEdit* m_nm1 = nullptr;
    QLineEdit* m_th2 = nullptr;
    QLineEdit* m_nm2 = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_title = nullptr;
    ui::DialogEnd m_end;
};

// The form lives as a child of `parent` (the main window) while it is open.
class QtStatementDialogs : public StatementDialogs {
  public:
    explicit QtStatementDialogs(QWidget* parent) : m_parent(parent) {}

    KhoangThangBctc khoang_thang_bctc(KhoangThangBctc values) override;

  private:
    QPointer<QWidget> m_parent;
};

}  // namespace quvel::statements::forms
