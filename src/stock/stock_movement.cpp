/*
 * Gives the order of the month's stock lines and the effect of one line on the stock held.
 */
#include "stock/stock_movement.h"

#include <tuple>

namespace quvel::stock {

bool comesBefore(const StockMovement& a, const StockMovement& b) {
    if (a.ngay != b.ngay) return a.ngay < b.ngay;
    if (a.kind != b.kind) return a.kind == StockMovement::Kind::Receipt;
    if (a.kind == StockMovement::Kind::Receipt) return a.recno < b.recno;
    return std::tie(a.sophieu, a.stt, a.recno) < std::tie(b.sophieu, b.stt, b.recno);
}

void applyMovement(StockHeld& held, const StockMovement& movement) {
    if (movement.kind == StockMovement::Kind::Receipt) {
        held.quantity += movement.soluong;
        held.value += movement.thanhtien;
    } else {
        held.quantity -= movement.soluong;
        held.value -= movement.thanhtien;
    }
}

}  // namespace quvel::stock
