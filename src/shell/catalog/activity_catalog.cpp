/*
 * Defines the cash-flow activities for the shared catalog pattern and opens the activity table
 * together with the month's posting lines. The pattern asks the hooks here before it renames or
 * deletes an activity, and they search the lines through the workspace. There is no follow-up, as
 * no other row is worked out from an activity here.
 */
#include "shell/catalog/activity_catalog.h"

#include "data/catalog_tables.h"
#include "platform/text/literal.h"

namespace quvel::shell {

CatalogDefinition hoatdongDefinition() {
    CatalogDefinition d;
    d.name = "HD_DanhMuc";
    d.layout = &data::activityLayout();
    d.alias = std::string(kActivityAlias);
    d.keyFields = {"mahd"};
    d.keyTag = "mahd";
    d.title = text::tcvn3("Danh môc ho¹t ®éng (F2-Thªm | F3-Söa  | F8-Xãa)");
    d.addCaption = text::tcvn3("Thªm míi ho¹t ®éng");
    d.editCaption = text::tcvn3("Söa ho¹t ®éng");
    d.columns = {
        {"mahd", text::vni("Maõ hoaït ñoäng"), ""},
        {"tenhd", text::vni("Teân hoaït ñoäng"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ hoaït ñoäng");
    d.duplicateNote = text::vni("Maõ hoaït ñoäng ñaõ coù trong danh muïc");
    // One test serves both rename and delete, so the two refusals cannot drift apart. It captures
    // nothing and takes the workspace as a parameter, so the definition can be built before any
    // workspace exists.
    auto used = [](CatalogWorkspace& ws, const CatalogKey& key) -> CatalogNote {
        if (anyRowWhere(ws.at(kLinesAlias), fieldEquals("mahd", key[0])))
            return text::vni("Maõ hoaït ñoäng ñaõ coù maët trong chöùng töø");
        return std::nullopt;
    };
    d.inUseOnRename = used;
    d.inUseOnDelete = used;
    d.deleteQuestion = [](const CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa maõ hoaït ñoäng ") + keyWithoutBlanks(key) +
               text::vni(" khoâng?");
    };
    return d;
}

Result<std::unique_ptr<CatalogPattern>> openHoatdongCatalog(const CatalogPlace& place,
                                                            Prompter& prompter,
                                                            table::Table* lentActivities) {
    auto ws = std::make_unique<CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kActivityAlias, lentActivities, place, data::activityLayout(), false);
        !opened)
        return opened;
    // Without the lines under this alias the in-use test would have no table to search, so a
    // failure to open them ends the opening of the catalog.
    if (Status opened = ws->openVouchers(place, {kLinesAlias}); !opened) return opened;
    return std::make_unique<CatalogPattern>(hoatdongDefinition(), std::move(ws), prompter);
}

}  // namespace quvel::shell
