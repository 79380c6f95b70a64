/*
 * Derives the goods view of the items from the stock side's definition by replacing its name,
 * title, columns, copied fields and the order of the rename tests, then opens it through the
 * shared item view.
 */
#include "stock/goods_catalog.h"

#include "platform/text/literal.h"
#include "stock/item_catalog.h"

namespace quvel::stock {

shell::CatalogDefinition goodsDefinition(const shell::CatalogPlace& place) {
    // The stock side's catalog with its key, notes, tests and delete question.
    shell::CatalogDefinition d = itemDefinition(place);
    // What is not assigned from here on stays as itemDefinition set it, so a change there shows up
    // in this view too.
    d.name = "hh_danhmuc";
    d.title = text::tcvn3("Danh môc vËt liÖu, s¶n phÈm, hµng hãa (F2-Thªm | F3-Söa  | F8-Xãa  )");
    shell::CatalogColumn date{"ngay", text::vni("Ngaøy caäp nhaät"), ""};
    date.date = true;
    d.columns = {
        {"masp", text::vni("Maõ haøng"), ""},
        {"manhom", text::vni("Nhoùm"), ""},
        {"ts", text::vni("TS"), "99"},
        {"tensp", text::vni("Teân haøng"), ""},
        {"dvt", text::vni("Ñvt"), ""},
        {"slt", text::vni("Soá löôïng toàn"), "99,999,999"},
        {"dongiaban", text::vni("Ñôn giaù baùn"), "99,999,999"},
        {"thanhtienb", text::vni("Thaønh tieàn"), "999,999,999,999"},
        date,
    };
    // Quantity, prices and values are left out, so a new item does not inherit the figures of the
    // row it is copied from.
    d.copiedOnAdd = {"masp", "tensp", "manhom", "dvt"};
    d.renameTests = shell::RenameTests::DuplicateFirst;
    return d;
}

Result<std::unique_ptr<shell::CatalogPattern>> openGoodsCatalog(const shell::CatalogPlace& place,
                                                                 Prompter& prompter,
                                                                 table::Table* lentItems) {
    return openItemView(goodsDefinition(place), place, prompter, lentItems);
}

}  // namespace quvel::stock
