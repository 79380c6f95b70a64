/*
 * Describes the goods-group catalog to the generic catalog pattern: its layout, key, columns,
 * notes and the checks before a rename or delete. openNhomCatalog opens the tables in a workspace
 * and hands it over with the definition to the pattern. The checks read the purchase and sales
 * tables from that workspace, so both are opened before the pattern is made.
 */
#include "shell/catalog/goods_group_catalog.h"

#include "data/catalog_tables.h"
#include "platform/text/literal.h"

namespace quvel::shell {

CatalogDefinition nhomDefinition() {
    CatalogDefinition d;
    d.name = "NHOM_DanhMuc";
    d.layout = &data::goodsGroupLayout();
    d.alias = std::string(kGoodsGroupAlias);
    d.keyFields = {"manhom"};
    d.keyTag = "manhom";
    // The title and the two captions are TCVN3 while the other texts are VNI; each literal must go
    // through the converter of its own encoding.
    d.title = text::tcvn3("Danh nhãm nhãm hµng (F2-Thªm | F3-Söa  | F8-Xãa)");
    d.addCaption = text::tcvn3("Thªm m· nhãm hµng míi");
    d.editCaption = text::tcvn3("Söa m· nhãm hµng");
    d.columns = {
        {"manhom", text::vni("Maõ nhoùm haøng"), ""},
        {"tennhom", text::vni("Teân nhoùm haøng"), ""},
        {"ts", text::vni("Thueá suaát (%)"), "99"},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ nhoùm haøng");
    d.duplicateNote = text::vni("Maõ nhoùm haøng ñaõ coù trong danh muïc");
    // One invoice row with the code is enough. Purchases are searched first, so a code found in
    // both tables gets the purchase note.
    auto used = [](CatalogWorkspace& ws, const CatalogKey& key) -> CatalogNote {
        if (anyRowWhere(ws.at(kPurchasesAlias), fieldEquals("manhom", key[0])))
            return text::vni("Maõ nhoùm haøng ñaõ coù maët trong hoùa ñôn ñaàu vaøo");
        if (anyRowWhere(ws.at(kSalesAlias), fieldEquals("manhom", key[0])))
            return text::vni("Maõ nhoùm haøng ñaõ coù maët trong hoùa ñôn ñaàu ra");
        return std::nullopt;
    };
    // Renaming, like deleting, would leave invoice rows with a code the catalog no longer has.
    d.inUseOnRename = used;
    d.inUseOnDelete = used;
    d.deleteQuestion = [](const CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa maõ nhoùm haøng: ") +
               keyWithoutBlanks(key) + text::vni(" khoâng?");
    };
    return d;
}

Result<std::unique_ptr<CatalogPattern>> openNhomCatalog(const CatalogPlace& place,
                                                        Prompter& prompter,
                                                        table::Table* lentGroups) {
    auto ws = std::make_unique<CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kGoodsGroupAlias, lentGroups, place, data::goodsGroupLayout(), false);
        !opened)
        return opened;
    if (Status opened = ws->openVouchers(place, {kPurchasesAlias, kSalesAlias}); !opened)
        return opened;
    return std::make_unique<CatalogPattern>(nhomDefinition(), std::move(ws), prompter);
}

}  // namespace quvel::shell
