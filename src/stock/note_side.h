// The two kinds of stock note, receipts (NLNK) and issues (NLXK): the programs, the list, the
// forms and the print are the same for both but for what this tells apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stock/stock_movement.h"

namespace quvel::stock {

enum class NoteSide { Receipt, Issue };

struct NoteSideInfo {
    NoteSide side;
    StockMovement::Kind kind;
    std::string_view family;  // the month's table: NLNK, NLXK
    std::string_view layout;  // the printed note in DREPORT_giavon: phieunhap, phieuxuat
    // The header fields a new line takes from the current one.
    std::vector<std::string> header;
    // Those a printed note takes from its first line (its date goes as day, month and year).
    std::vector<std::string> printedHeader;
    std::string printing;   // VNI: the note while the print is made, followed by the number
    std::string tooLong;    // VNI: the message when the note has more rows than the form
};

const NoteSideInfo& noteSide(NoteSide side);

}  // namespace quvel::stock
