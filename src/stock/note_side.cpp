/*
 * Supplies the fixed facts that tell a receipt note from an issue note: the table family, the
 * print layout, the header fields to carry over or print, and two VNI messages. Both records are
 * built on the first call and shared by every later one.
 */
#include "stock/note_side.h"

#include "platform/text/literal.h"

namespace quvel::stock {

const NoteSideInfo& noteSide(NoteSide side) {
    static const NoteSideInfo receipt{
        NoteSide::Receipt,
        StockMovement::Kind::Receipt,
        "NLNK",
        "phieunhap",
        {"sophieu", "ngay", "no", "co", "nguoigiao", "loaict", "soct", "ngayct", "cua", "taikho",
         "diadiem", "makh"},
        {"sophieu", "no", "co", "nguoigiao", "loaict", "soct", "ngayct", "cua", "taikho",
         "diadiem"},
        text::vni("Chöông trình ñang taïo soá lieäu in phieáu nhaäp kho :"),
        text::vni("Phieáu nhaäp kho coù soá doøng > "),
    };
    static const NoteSideInfo issue{
        NoteSide::Issue,
        StockMovement::Kind::Issue,
        "NLXK",
        "phieuxuat",
        {"sophieu", "ngay", "no", "co", "bophan", "nguoinhan", "lydoxuat", "taikho", "diadiem",
         "makh"},
        {"sophieu", "no", "co", "nguoinhan", "bophan", "lydoxuat", "taikho", "diadiem"},
        text::vni("Chöông trình ñang taïo soá lieäu in phieáu xuaát kho :"),
        text::vni("Phieáu xuaát kho coù soá doøng > "),
    };
    // Both records are function statics, so the reference stays valid after the return. Any side
    // other than Receipt gets the issue record.
    return side == NoteSide::Receipt ? receipt : issue;
}

}  // namespace quvel::stock
