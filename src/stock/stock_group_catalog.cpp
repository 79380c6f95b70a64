/*
 * Describes the goods groups' table to the generic catalog and gives the item form its group
 * lookup. stockGroupDefinition gathers the fields, the captions and the checks the catalog calls
 * back; openStockGroupCatalog joins them to an open workspace, while positionForGroupField works
 * on a table the caller already has open. The in-use checks differ: deleting looks at more tables
 * than re-coding.
 */
#include "stock/stock_group_catalog.h"

#include "data/stock_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/month_code_use.h"

namespace quvel::stock {

using shell::CatalogKey;
using shell::CatalogNote;
using shell::CatalogWorkspace;

shell::CatalogDefinition stockGroupDefinition(const shell::CatalogPlace& place) {
    shell::CatalogDefinition d;
    d.name = "NHOM_DanhMuc";
    d.layout = &data::stockGroupLayout();
    d.alias = std::string(kStockGroupAlias);
    d.keyFields = {"manhom"};
    d.keyTag = "MANHOM";
    d.title = text::tcvn3("Danh nhãm nhãm hµng (F2-Thªm | F3-Söa  | F8-Xãa)");
    d.addCaption = text::tcvn3("Thªm m· nhãm míi");
    d.editCaption = text::tcvn3("Söa m· nhãm");
    d.columns = {
        {"manhom", text::vni("Maõ nhoùm"), ""},
        {"tennhom", text::vni("Teân nhoùm"), ""},
        {"maxl", text::vni("Maõ XL"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ nhoùm");
    d.duplicateNote = text::vni("Maõ nhoùm ñaõ coù trong danh muïc");
    // A returned note stands for a refusal and nullopt for consent; a maxl holding only spaces
    // counts as blank.
    d.checkFields = [](CatalogWorkspace&, const shell::RecordVariables& group) -> CatalogNote {
        if (text::trimmed(group.text("maxl")).empty())
            return text::vni("Chöa nhaäp maõ xöû lyù -coù chuyeån soá löôïng toàn!");
        return std::nullopt;
    };
    const std::string carriedByItems = text::vni("Maõ nhoùm ñaõ coù maõ haøng");
    // The lambda takes copies of place and the note text, since it is called after this function
    // has returned.
    d.inUseOnRename = [place, carriedByItems](CatalogWorkspace&, const CatalogKey& key) {
        return shell::firstCarrying(place, {{&data::materialCatalogLayout(), "manhom", carriedByItems}},
                             key[0]);
    };
    // The items are listed first, then the purchase lines, then the sales lines, each with its own
    // note, so the user learns what holds the group.
    d.inUseOnDelete = [place, carriedByItems](CatalogWorkspace&, const CatalogKey& key) {
        return shell::firstCarrying(
            place,
            {{&data::materialCatalogLayout(), "manhom", carriedByItems},
             {&data::goodsPurchaseLineLayout(), "manhom",
              text::vni("Maõ nhoùm ñaõ coù maõ haøng nhaäp kho")},
             {&data::goodsSalesLineLayout(), "manhom",
              text::vni("Maõ nhoùm ñaõ coù maõ haøng xuaát kho")}},
            key[0]);
    };
    d.deleteQuestion = [](const CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa maõ nhoùm ") +
               shell::keyWithoutBlanks(key) + text::vni(" khoâng?");
    };
    return d;
}

// The workspace is opened before the pattern is built and is then owned by it; if the table fails
// to open, the status is returned and no pattern is built.
Result<std::unique_ptr<shell::CatalogPattern>> openStockGroupCatalog(
    const shell::CatalogPlace& place, Prompter& prompter, table::Table* lentGroups) {
    auto ws = std::make_unique<CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kStockGroupAlias, lentGroups, place,
                                        data::stockGroupLayout(), false);
        !opened)
        return opened;
    return std::make_unique<shell::CatalogPattern>(stockGroupDefinition(place), std::move(ws),
                                                   prompter);
}

// The width is read from the layout, so it follows the stored field rather than a number repeated
// here.
shell::LookupOutcome positionForGroupField(table::Table& groups, std::string_view typed) {
    return shell::positionForLookup(groups, typed, data::stockGroupLayout().field("manhom")->width,
                                    shell::LookupVariant::Contains, false, "manhom");
}

}  // namespace quvel::stock
