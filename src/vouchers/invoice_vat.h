// The invoice form's VAT proposal: the goods amount times the rate, to a whole unit. Entering
// the VAT box proposes it only when the box is empty or the amount or the rate changed since
// the box was last entered (or the form opened), so a VAT the user typed is not replaced.
#pragma once

#include <optional>

#include "platform/text/decimal.h"

namespace quvel::vouchers {

// tienhang x ts / 100, rounded half away from zero to a whole unit.
text::Decimal vatOf(text::Decimal tienhang, text::Decimal ts);

class VatProposal {
  public:
    VatProposal(text::Decimal tienhang, text::Decimal ts) : m_goods(tienhang), m_rate(ts) {}

    // The VAT to put in the box on entering it; nothing when the box keeps its amount.
    std::optional<text::Decimal> enter(text::Decimal tienhang, text::Decimal ts,
                                       text::Decimal thuevat);

  private:
    text::Decimal m_goods;
    text::Decimal m_rate;
};

}  // namespace quvel::vouchers
