// The header form of the invoice programs: a new or an edited purchase invoice (hh_nhapkho_f3)
// or VAT sales invoice (hh_xuatkho_f3). Leaving the internal number, the invoice number or the
// series notes an internal number shorter than five digits, leaving the rate one shorter than
// four; leaving the supplier (buyer) code looks it up (an exact code fills the blank name,
// address and tax code, else the customer lookup opens on the nearest code and its choice
// replaces them), with read-only echoes of the catalog's; entering the name or the address takes
// the catalog's for a new code; leaving the tested date notes a date outside the working month or
// shows today's. OK saves through GoodsInvoices and closes only when the header was saved.
#pragma once

#include <functional>
#include <string>

#include "platform/base/date.h"
#include "shell/catalog/forms/field_form.h"
#include "shell/lookup_lists.h"
#include "stock/goods_invoices.h"

namespace quvel::stock::forms {

struct InvoiceHeaderServices {
    Prompter& prompter;
    Date today;
    shell::LookupList customers;  // the customer lookup; none: the row the search stood on
};

class InvoiceHeaderForm : public shell::forms::FieldForm {
    Q_OBJECT

  public:
    // Requires: `invoices` and the services' prompter outlive the form.
    InvoiceHeaderForm(GoodsInvoices& invoices, HeaderEdit edit, InvoiceHeaderServices services,
                      QWidget* parent = nullptr);

    // The rules run when the focus enters or leaves a field; tests call them directly.
    void leaveNumber();  // the internal number, the invoice number, the series
    void leaveRate();
    void leaveCustomer();
    void enterName();
    void enterAddress();
    void leaveDate();

    // OK: the form read into the header and saved; the form closes on Saved.
    shell::EditResult save();

  protected:
    std::function<void()> ruleFor(const std::string& field, bool entering) override;
    void accepted() override { save(); }

  private:
    // The internal number as typed (the note rules read it whatever else fails).
    std::string typedSophieu() const;
    void proposeFromCustomer(const char* field);

    GoodsInvoices& m_invoices;
    HeaderEdit m_edit;
    InvoiceHeaderServices m_services;
};

}  // namespace quvel::stock::forms
