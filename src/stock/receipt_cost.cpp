/*
 * Derives a receipt line's unit cost from its quantity and value, and checks typed values against
 * quantity times price. All the checks go through one product rounded to whole units, so the value
 * proposed and the value tested cannot differ.
 */
#include "stock/receipt_cost.h"

#include "platform/text/literal.h"
#include "platform/text/picture.h"

namespace quvel::stock {

using text::Decimal;

namespace {

std::optional<std::string> mismatch(const std::string& lead, Decimal quantity, Decimal price,
                                    Decimal value) {
    // The comparison is exact: a difference of one unit already gives the warning.
    const Decimal product = proposedValue(quantity, price);
    if (product == value) return std::nullopt;
    return lead + text::formatPicture(product, "@z 999,999,999,999") + ")";
}

}  // namespace

Decimal proposedValue(Decimal soluong, Decimal dongia) { return (soluong * dongia).rounded(0); }

std::optional<std::string> valueMismatch(Decimal soluong, Decimal dongia, Decimal thanhtien) {
    static const std::string kLead = text::vni("Thaønh tieàn # (soáng löôïng*ñôn giaù =");
    return mismatch(kLead, soluong, dongia, thanhtien);
}

std::optional<std::string> saleValueMismatch(Decimal slt, Decimal dongiaban, Decimal thanhtienb) {
    static const std::string kLead = text::vni("Thaønh tieàn baùn # (soáng löôïng*ñôn giaù baùn =");
    return mismatch(kLead, slt, dongiaban, thanhtienb);
}

ReceiptCost receiptCostOf(Decimal soluong, Decimal thanhtien) {
    ReceiptCost cost;
    // For quantity 1000 and value 10001 the cost is 10.00, the product 10000, and the warning
    // appears. For quantity 3 and value 1000 the cost is 333.33, and 999.99 rounds back to 1000
    // without one. With quantity 0 any value but 0 is warned about.
    cost.dongia = text::unitCostOf(thanhtien, soluong);
    cost.valueWarning = valueMismatch(soluong, cost.dongia, thanhtien);
    return cost;
}

}  // namespace quvel::stock
