// The invoice form of the six kinds that carry invoices (PT_HD_F3 ... MT_HD_F3): type, series,
// number and date of the invoice, customer and goods group with their names, goods amount, VAT
// rate and VAT, the declaration flag, the foreign total with its currency, and on the purchase
// forms the declaration class. Accept runs the invoice save, which closes the form only when
// it saved. The payroll folder's copy of the payment form (NV_HD_F3) picks the invoice type from
// a drop-down of six kinds and has no declaration class: the class keeps the opener's value.
#pragma once

#include <QDialog>
#include <string>

#include "platform/base/prompter.h"
#include "shell/catalog/field_lookup.h"
#include "vouchers/invoice_draft.h"
#include "vouchers/invoice_vat.h"
#include "vouchers/voucher_list.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace quvel::ui {
class CmgNhanHuy;
}

namespace quvel::vouchers::forms {

struct InvoiceLookups {
    shell::LookupList customers;
    shell::LookupList goodsGroups;
};

enum class InvoiceFormVariant {
    Standard,     // the form of the list's kind
    PayrollCopy,  // NV_HD_F3: type from a drop-down of six kinds, no declaration class
};

// The six invoice types of the payroll copy's drop-down, in its order.
inline constexpr const char* kPayrollInvoiceTypes[] = {"GTKT", "GTTT", "TKHQ",
                                                       "BLNT", "GNT",  "CT_KHAC"};

class InvoiceForm : public QDialog {
    Q_OBJECT

  public:
    // Requires: `list` and `prompter` outlive the form.
    InvoiceForm(VoucherList& list, InvoiceDraft draft, Prompter& prompter, InvoiceLookups lookups,
                std::string programTitle, QWidget* parent = nullptr,
                InvoiceFormVariant variant = InvoiceFormVariant::Standard);

    EditResult save();

    // The field rules; tests call them directly.
    void activate();  // the foreign boxes follow the current customer
    void leaveCustomer();
    void leaveGroup();
    void enterRate();
    void enterVat();
    void leaveVat();
    void leaveDeclaration();
    void leaveClass();
    void leaveForeignTotal();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

  private:
    void showForeign(bool shown);

    VoucherList& m_list;
    InvoiceDraft m_draft;
    Prompter& m_prompter;
    InvoiceLookups m_lookups;
    std::string m_programTitle;
    VatProposal m_vat;

    QLineEdit *m_type, *m_series, *m_number, *m_date, *m_customer, *m_customerName,
        *m_customerAddress, *m_taxCode, *m_group, *m_groupName, *m_goods, *m_rate, *m_vatBox,
        *m_declarationText, *m_foreign, *m_currency;
    QComboBox* m_declaration;
    QComboBox* m_typeChoice = nullptr;  // the payroll copy's type drop-down, in place of m_type
    QComboBox* m_class = nullptr;
    QLineEdit* m_classText = nullptr;
    QLabel* m_foreignLabel;
    ui::CmgNhanHuy* m_buttons;
};

}  // namespace quvel::vouchers::forms
