// A receipt line's unit cost follows from the quantity and the value typed: value / quantity to
// cents (0 for a quantity of 0). When that cost times the quantity, rounded to whole units, is not
// the value, the form says so, showing the product; the value stays as typed.
#pragma once

#include <optional>
#include <string>

#include "platform/text/decimal.h"

namespace quvel::stock {

struct ReceiptCost {
    text::Decimal dongia;
    std::optional<std::string> valueWarning;  // VNI
};

ReceiptCost receiptCostOf(text::Decimal soluong, text::Decimal thanhtien);

// Quantity x unit cost rounded to whole units: the value a line or an item is expected to have.
text::Decimal proposedValue(text::Decimal soluong, text::Decimal dongia);

// The warning shown when `thanhtien` is not `soluong` x `dongia` rounded to whole units (VNI), or
// nothing: "Thaønh tieàn # (soáng löôïng*ñôn giaù = ..." with the product. The item form, the
// receipt form and the issue form share it.
std::optional<std::string> valueMismatch(text::Decimal soluong, text::Decimal dongia,
                                         text::Decimal thanhtien);
// The same for an item's sale value in the goods view: "Thaønh tieàn baùn # (soáng löôïng*ñôn
// giaù baùn = ..." when `thanhtienb` is not `slt` x `dongiaban` rounded to whole units.
std::optional<std::string> saleValueMismatch(text::Decimal slt, text::Decimal dongiaban,
                                             text::Decimal thanhtienb);

}  // namespace quvel::stock
