#include "stock/receipt_cost.h"

#include "platform/text/literal.h"
#include "platform/text/picture.h"

namespace quvel::stock {

using text::Decimal;

Decimal proposedValue(Decimal soluong, Decimal dongia) { return (soluong * dongia).rounded(0); }

std::optional<std::string> valueMismatch(Decimal soluong, Decimal dongia, Decimal thanhtien) {
    const Decimal product = proposedValue(soluong, dongia);
    if (product == thanhtien) return std::nullopt;
    static const std::string kLead = text::vni("Thaønh tieàn # (soáng löôïng*ñôn giaù =");
    return kLead + text::formatPicture(product, "@z 999,999,999,999") + ")";
}

ReceiptCost receiptCostOf(Decimal soluong, Decimal thanhtien) {
    ReceiptCost cost;
    cost.dongia = text::unitCostOf(thanhtien, soluong);
    cost.valueWarning = valueMismatch(soluong, cost.dongia, thanhtien);
    return cost;
}

}  // namespace quvel::stock
