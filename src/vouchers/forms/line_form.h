// The posting line form of every voucher kind (PT_CT_F3 ... PK_CT_F3): debit and credit account
// with their names, the two amounts, description, activity, exchange rate, currency, foreign
// amount and customer, over the accept/cancel pair. Leaving a code field looks it up in its
// catalog; leaving the credit account proposes the standard entry's description; Accept runs
// the line save, which closes the form only when it saved.
#pragma once

#include <QDialog>

#include "platform/base/prompter.h"
#include "shell/catalog/field_lookup.h"
#include "vouchers/line_draft.h"
#include "vouchers/voucher_list.h"

class QLabel;
class QLineEdit;

namespace quvel::ui {
class CmgNhanHuy;
}

namespace quvel::vouchers::forms {

// The catalogs' lookup lists; without one, a lookup takes the row it was positioned on.
struct LineLookups {
    shell::LookupList accounts;
    shell::LookupList customers;
    shell::LookupList activities;
};

class LineForm : public QDialog {
    Q_OBJECT

  public:
    // Requires: `list` and `prompter` outlive the form.
    LineForm(VoucherList& list, LineDraft draft, Prompter& prompter, LineLookups lookups,
             QWidget* parent = nullptr);

    EditResult save();  // Accept: the save's result

    // The rules run when the focus leaves (or enters) a field; tests call them directly.
    void leaveDebit();
    void leaveCredit();
    void leaveActivity();
    void leaveCustomer();
    void leaveForeignAmount();
    void enterCurrency();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void lookupAccount(QLineEdit* field, QLineEdit* name);
    bool onCashOrBank(const QString& account);
    void setActivityShown(bool shown);  // the other voucher only

    VoucherList& m_list;
    LineDraft m_draft;
    Prompter& m_prompter;
    LineLookups m_lookups;

    QLineEdit* m_debit;
    QLineEdit* m_debitName;
    QLineEdit* m_credit;
    QLineEdit* m_creditName;
    QLineEdit* m_debitAmount;
    QLineEdit* m_creditAmount;
    QLineEdit* m_description;
    QLabel* m_activityLabel = nullptr;
    QLineEdit* m_activity = nullptr;
    QLineEdit* m_activityName = nullptr;
    QLineEdit* m_rate;
    QLineEdit* m_currency;
    QLineEdit* m_foreign;
    QLineEdit* m_customer;
    QLineEdit* m_customerName;
    QLineEdit* m_customerAddress;
    ui::CmgNhanHuy* m_buttons;
};

}  // namespace quvel::vouchers::forms
