/*
 * Keeps the invoice texts and flags of each voucher kind in one constant table and hands out a row
 * by subscript. The enum value is the position, so the rows must stay in the order of VoucherKind.
 */
#include "vouchers/invoice_kind.h"

#include <array>

namespace quvel::vouchers {

namespace {

using data::VoucherKind;

// Indexed by VoucherKind; the other voucher's row is never handed out.
constexpr std::array<InvoiceKind, 7> kInvoiceKinds = {{
    {VoucherKind::PT, "CËp nhËt hãa ®¬n phiÕu thu: ", "Thªm hãa ®¬n phiÕu thu",
     "Söa hãa ®¬n phiÕu thu", true, false, false},
    {VoucherKind::PC, "CËp nhËt hãa ®¬n phiÕu chi: ", "Thªm hãa ®¬n phiÕu chi",
     "Söa hãa ®¬n phiÕu chi", false, false, true},
    {VoucherKind::BC, "CËp nhËt hãa ®¬n phiÕu BC: ", "Thªm hãa ®¬n phiÕu BC",
     "Söa hãa ®¬n phiÕu BC", true, false, false},
    {VoucherKind::BN, "CËp nhËt hãa ®¬n phiÕu b¸o nî: ", "Thªm hãa ®¬n phiÕu b¸o nî",
     "Söa hãa ®¬n phiÕu b¸o nî", false, false, true},
    {VoucherKind::BT, "CËp nhËt hãa ®¬n phiÕu BT: ", "Thªm hãa ®¬n phiÕu BT",
     "Söa hãa ®¬n phiÕu BT", true, true, false},
    {VoucherKind::MT, "CËp nhËt hãa ®¬n phiÕu MT: ", "Thªm hãa ®¬n MT", "Söa hãa ®¬n MT", false,
     false, true},
    {VoucherKind::PK, "", "", "", false, false, false},
}};

}  // namespace

// The kind without invoices gives null, so callers test the result before using it. Other results
// point into the constant table: they stay valid for the whole run and are not to be freed.
const InvoiceKind* invoiceKind(VoucherKind kind) {
    if (kind == VoucherKind::PK) return nullptr;
    return &kInvoiceKinds[static_cast<size_t>(kind)];
}

}  // namespace quvel::vouchers
