// The header form of every voucher kind (PT_F3, PC_F3 ... PK_F3): number, date, customer with
// its name, address and tax code shown, reason and attached documents, over the accept/cancel
// pair. It edits a copy of the draft that the F2/F3 procedure prepared; the field checks only
// warn, and Accept runs the save, which closes the form only when it saved.
#pragma once

#include <QDialog>

#include "platform/base/clock.h"
#include "platform/base/prompter.h"
#include "shell/catalog/field_lookup.h"
#include "vouchers/header_draft.h"
#include "vouchers/voucher_list.h"

class QLabel;
class QLineEdit;

namespace quvel::ui {
class CmgNhanHuy;
}

namespace quvel::vouchers::forms {

class HeaderForm : public QDialog {
    Q_OBJECT

  public:
    // Requires: `list`, `prompter` and `clock` outlive the form. `customers` is the customer
    // catalog's lookup list; without one, a lookup takes the nearest customer.
    HeaderForm(VoucherList& list, HeaderDraft draft, Prompter& prompter, const Clock& clock,
               shell::LookupList customers, QWidget* parent = nullptr);

    // Accept: the save's result (Saved closes the form).
    EditResult save();

    // The field checks run when the focus leaves a field; tests call them directly.
    void leaveNumber();
    void leaveDate();
    void leaveCustomer();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void showCustomer();  // the display fields from kh's current row
    void clearCustomer();

    VoucherList& m_list;
    HeaderDraft m_draft;
    Prompter& m_prompter;
    const Clock& m_clock;
    shell::LookupList m_customers;

    QLineEdit* m_number;
    QLineEdit* m_date;
    QLineEdit* m_customer;
    QLineEdit* m_name;
    QLineEdit* m_address;
    QLineEdit* m_taxCode;
    QLineEdit* m_reason;
    QLineEdit* m_attached;
    ui::CmgNhanHuy* m_buttons;
};

}  // namespace quvel::vouchers::forms
