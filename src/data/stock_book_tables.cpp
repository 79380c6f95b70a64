#include "data/stock_book_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

table::RecordLayout makeBook() {
    return {"DLTHEKHO",
            {
                number("stt", 6),  // 0 on the opening row, then 1, 2, ... within the item
                text("masp", 15), text("tensp", 40), text("dvt", 7),
                text("sophieun", 4), text("sophieux", 4), date("ngay"),
                // A receipt's description in the movement journal runs to 114 characters.
                text("diengiai", 114),
                stockQuantity("sln"), stockAmount("ttn"), stockQuantity("slx"), stockAmount("ttx"),
                stockQuantity("slt"), stockAmount("ttt"), stockQuantity("dongia"),
                text("tkdu", 8),
                text("thang", 6),  // MMYYYY, over a range of months only
            },
            {}};
}

table::RecordLayout makeRangeItems() {
    return {"NLTH",
            {
                text("masp", 15), text("tensp", 35), text("dvt", 7), stockQuantity("slt"),
                stockQuantity("dongia"), stockAmount("thanhtien"), text("manhom", 2),
            },
            {tag("MASP", {"masp"})}};
}

}  // namespace

const table::RecordLayout& stockBookLayout() {
    static const table::RecordLayout layout = makeBook();
    return layout;
}

const table::RecordLayout& stockRangeItemsLayout() {
    static const table::RecordLayout layout = makeRangeItems();
    return layout;
}

}  // namespace quvel::data
