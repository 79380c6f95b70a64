// The moving-average cost of an issue line: the unit cost of the stock held just before the line
// (value / quantity to cents, 0 when nothing is held) and its value; a line that empties the stock
// takes the whole value left, so that no cent stays behind. Issuing more than is held is told
// in two messages and costed all the same.
#pragma once

#include <string>
#include <vector>

#include "platform/text/decimal.h"
#include "stock/stock_movement.h"

namespace quvel::stock {

struct IssueCost {
    text::Decimal dongia;
    text::Decimal thanhtien;
    // Empty, or the two shortage messages (VNI) in the order they are shown: the stock held and
    // its value, then the quantity missing (a negative number).
    std::vector<std::string> shortage;
};

// The cost of issuing `soluong` of an item of unit `dvt` (as stored) out of `held`.
IssueCost issueCostOf(const StockHeld& held, text::Decimal soluong, std::string_view dvt);

// The stock of one item held just before `line`: `opening` with every movement of `movements`
// (the item's receipt and issue lines of the month, in any order) that comes before `line`;
// the stored row of `line` itself (same kind and recno) is left out, as its form stands for it.
StockHeld heldBefore(const StockHeld& opening, const std::vector<StockMovement>& movements,
                     const StockMovement& line);

}  // namespace quvel::stock
