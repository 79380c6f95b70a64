// One receipt or issue line of the month as the stock held sees it, and the one order in which
// the month's lines spend and add to stock: by date; on one date every receipt before every
// issue; receipts in the order they were stored; issues by note number (four-character text),
// then line number, then the order they were stored. An issue line sees exactly the lines before
// it in this order: two notes never spend the same stock unseen, and a line never sees the later
// lines of its own note.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/date.h"
#include "platform/text/decimal.h"

namespace quvel::stock {

struct StockMovement {
    enum class Kind { Receipt, Issue };

    Kind kind = Kind::Receipt;
    std::string masp;     // as stored (blank-padded)
    Date ngay;
    std::string sophieu;  // as stored, four characters
    long stt = 0;
    uint32_t recno = 0;   // physical row in its table; past the last row for a line not yet saved
    text::Decimal soluong;
    text::Decimal thanhtien;
};

// Whether `a` comes before `b` in the order above (a strict weak order).
bool comesBefore(const StockMovement& a, const StockMovement& b);

// Quantity and value of an item held at one point of the month.
struct StockHeld {
    text::Decimal quantity;
    text::Decimal value;
    friend bool operator==(const StockHeld&, const StockHeld&) = default;
};

// `held` after the movement: a receipt adds to it, an issue takes from it.
void applyMovement(StockHeld& held, const StockMovement& movement);

}  // namespace quvel::stock
