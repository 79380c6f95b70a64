// The line form of the invoice programs: a new or an edited purchase line (nl_ctnk_f2 /
// nl_ctnk_f3) or sales line (nl_ct_f2 / nl_ct_f3). The item with its group's name beside it, the
// name, unit, quantity, unit price, amount and discount. Leaving the item looks it up (an exact
// code at once, else the nearest item in the goods lookup list) and takes its name, unit, group
// and price (purchases the unit cost, sales the sale price); entering the name, unit or price
// proposes the catalog's; leaving the price or the quantity works out the amount, and the
// quantity the weight too; leaving the amount warns when it is not quantity x price. A sales line
// shows the item's stock figure on leaving the item and, with the shortage warning on, warns on
// leaving a quantity the stock cannot cover. OK saves through GoodsInvoices and closes only when
// the line was saved.
#pragma once

#include <optional>
#include <string>

#include "platform/base/date.h"
#include "shell/catalog/forms/field_form.h"
#include "shell/lookup_lists.h"
#include "stock/goods_invoices.h"

namespace quvel::stock::forms {

struct InvoiceLineServices {
    Prompter& prompter;
    Date invoiceDate;         // the invoice's ngay: the stock figure's date
    shell::LookupList items;  // the goods lookup; none: the row the search stood on is taken
};

class InvoiceLineForm : public shell::forms::FieldForm {
    Q_OBJECT

  public:
    // Requires: `invoices` and the services' prompter outlive the form.
    InvoiceLineForm(GoodsInvoices& invoices, InvoiceLineEdit edit, InvoiceLineServices services,
                    QWidget* parent = nullptr);

    // The rules run when the focus enters or leaves a field; tests call them directly.
    void leaveItem();
    void enterName();
    void enterUnit();
    void enterPrice();
    void leavePrice();
    void leaveQuantity();
    void leaveAmount();

    // OK: the form read into the line and saved; the form closes on Saved.
    shell::EditResult save();

    const InvoiceLineEdit& edit() const { return m_edit; }

  protected:
    std::function<void()> ruleFor(const std::string& field, bool entering) override;
    void accepted() override { save(); }

  private:
    // The item code of the form as the catalog's key holds it; the catalog then stands on it
    // when it is there (`inCatalog`). Nothing when the box cannot be read.
    std::optional<std::string> typedItem(bool* inCatalog);
    // The edit form's item is no longer the one the line had.
    bool itemChanged(const std::string& code) const;
    // The catalog's price of the current item: the unit cost, or on the sales side the sale price.
    text::Decimal catalogPrice() const;
    void takeItem();  // the catalog's current item into the form
    void showStockFigure();
    void proposeText(const char* field);
    text::Decimal stockFigure() const;
    std::string typedUnit() const;  // the unit box's bytes; empty when they cannot be read
    // The line's weight from `soluong` and the item's grams per unit (0 for an unknown item).
    void weighLine(text::Decimal soluong);

    GoodsInvoices& m_invoices;
    InvoiceLineEdit m_edit;
    InvoiceLineServices m_services;
};

}  // namespace quvel::stock::forms
