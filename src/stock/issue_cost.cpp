/*
 * Prices an issue line from the stock held before it: heldBefore replays the earlier movements
 * onto the opening, and its result is what issueCostOf takes. Neither changes its input.
 */
#include "stock/issue_cost.h"

#include "platform/text/literal.h"
#include "platform/text/picture.h"

namespace quvel::stock {

using text::Decimal;

IssueCost issueCostOf(const StockHeld& held, Decimal soluong, std::string_view dvt) {
    IssueCost cost;
    const Decimal left = held.quantity - soluong;
    if (left < Decimal()) {
        static const std::string kHeld = text::vni("Soá löôïng coøn toàn tröôùc khi xuaát: ");
        static const std::string kWorth = text::vni(" Trò gía: ");
        static const std::string kDong = text::vni(" ñ");
        static const std::string kShort =
            text::vni("Soá löôïng toàn khoâng ñuû ñeå xuaát!, soá bò thieáu: ");
        cost.shortage.push_back(kHeld + text::formatPicture(held.quantity, "@z 999,999,999.99") +
                                " " + std::string(dvt) + kWorth +
                                text::formatPicture(held.value, "@z 999,999,999,999") + kDong);
        cost.shortage.push_back(kShort + text::formatPicture(left, "@z 999,999,999.99"));
    }
    cost.dongia = text::unitCostOf(held.value, held.quantity);
    // With 300 held worth 10000 the unit cost is 33.33, and issuing all 300 by multiplication
    // would give 9999, leaving 1 behind on an empty stock.
    cost.thanhtien = left.isZero() ? held.value : (soluong * cost.dongia).rounded(0);
    return cost;
}

StockHeld heldBefore(const StockHeld& opening, const std::vector<StockMovement>& movements,
                     const StockMovement& line) {
    StockHeld held = opening;
    for (const StockMovement& m : movements) {
        // Both parts are compared because a receipt and an issue can carry the same recno.
        if (m.kind == line.kind && m.recno == line.recno) continue;
        if (comesBefore(m, line)) applyMovement(held, m);
    }
    return held;
}

}  // namespace quvel::stock
