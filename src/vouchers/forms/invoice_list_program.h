// F6 of a voucher list (PT_CHITIET_HD ... MT_CHITIET_HD): the current voucher's invoice lines in
// their list, each key through the invoice procedures and the invoice form, and the header's
// invoice totals written when the list closes.
#pragma once

#include <QWidget>
#include <string>

#include "platform/base/prompter.h"
#include "platform/ui/key_levels.h"
#include "vouchers/forms/invoice_form.h"
#include "vouchers/voucher_list.h"

namespace quvel::vouchers::forms {

struct InvoiceListServices {
    Prompter& prompter;
    ui::KeyLevels& keys;
    std::string programTitle;  // m_tenct, TCVN3
    InvoiceLookups lookups;
};

// Does nothing without a current voucher or for the other voucher.
void runInvoiceLines(VoucherList& list, const InvoiceListServices& services,
                     QWidget* parent = nullptr);

}  // namespace quvel::vouchers::forms
