// What the invoice lines of the six kinds that carry invoices add to the table of kinds: the
// invoice list's title, the invoice form's captions, and the steps in which the sales side
// (receipt, bank credit note, credit sale) and the purchase side (payment, bank debit note,
// credit purchase) differ. Texts as the screen shows their stored bytes (TCVN3 titles).
#pragma once

#include <string_view>

#include "data/voucher_kind.h"

namespace quvel::vouchers {

struct InvoiceKind {
    data::VoucherKind kind;
    std::string_view listTitle;    // TCVN3: followed by the number and the key legend
    std::string_view addCaption;   // TCVN3
    std::string_view editCaption;  // TCVN3
    // Sales side: a zero invoice may be declared cancelled, a new line takes its type, series
    // and goods group from the settings, the list text always says invoices. Purchase side: a
    // zero invoice is refused, a new line takes them (and its class) from the line under the
    // cursor, the list text is named by the first counted line's type.
    bool salesSide;
    bool closingNamesGroup;  // closing the list writes each line's goods-group name
    bool classColumn;        // the declaration class phanloai (purchase forms)
};

// Null for the other voucher, which carries no invoices.
const InvoiceKind* invoiceKind(data::VoucherKind kind);

}  // namespace quvel::vouchers
