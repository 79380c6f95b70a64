#include "data/vat_list_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

// The copied fields keep the types and widths of their sources: the invoice lines' form code,
// series, number, date, codes, amounts, rate, currency, declarability, note and class; the
// customers' name, address and tax code; the goods groups' name.
table::RecordLayout makeVatList() {
    table::RecordLayout layout;
    layout.stem = "BK_02GTGT";
    layout.fields = {
        number("stt", 6),  // within the list, or within the group; 0 on a placeholder row
        text("loaihd", 12),
        text("kyhieu", 10),
        text("sohd", 7),
        date("ngayhd"),
        text("tenkh", 60),
        text("diachi", 60),
        text("mst", 16),
        text("tennhom", 25),
        number("tienhang", 15),
        number("ts", 2),  // VAT rate in per cent, -1 outside VAT; a sales placeholder's rate
        number("thuevat", 15),
        text("makh", 15),
        text("manhom", 15),
        number("tongcongnt", 15, 2),
        text("dvnt", 3),
        text("khaithue", 1),
        text("ghichu", 4),    // "Huûy" on a cancelled sales invoice
        text("phanloai", 2),  // the purchase class of the grouped purchase list
        text("tieude", kVatListTitleWidth),
    };
    return layout;
}

}  // namespace

const table::RecordLayout& vatListLayout() {
    static const table::RecordLayout layout = makeVatList();
    return layout;
}

}  // namespace quvel::data
