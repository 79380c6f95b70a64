/*
 * Works out an invoice's VAT and, from the amount and rate kept at the last entry, whether to
 * propose it again.
 */
#include "vouchers/invoice_vat.h"

namespace quvel::vouchers {

text::Decimal vatOf(text::Decimal tienhang, text::Decimal ts) {
    return (tienhang * ts / text::Decimal(100)).rounded(0);
}

std::optional<text::Decimal> VatProposal::enter(text::Decimal tienhang, text::Decimal ts,
                                                text::Decimal thuevat) {
    const bool changed = tienhang != m_goods || ts != m_rate;
    m_goods = tienhang;
    m_rate = ts;
    // A VAT of 0 counts as an empty box, even when typed.
    if (!thuevat.isZero() && !changed) return std::nullopt;
    return vatOf(tienhang, ts);
}

}  // namespace quvel::vouchers
