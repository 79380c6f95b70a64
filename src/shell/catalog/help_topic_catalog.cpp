/*
 * Describes the help topics to the generic catalog code and opens them as a catalog. One function
 * fills a CatalogDefinition with layout, key field, columns and texts; the other opens the table
 * in a new workspace and gives both to a CatalogPattern. The definition and the workspace must
 * name the table by the same alias, kHelpTopicAlias.
 */
#include "shell/catalog/help_topic_catalog.h"

#include "data/catalog_tables.h"
#include "platform/text/literal.h"

namespace quvel::shell {

CatalogDefinition mucDefinition() {
    CatalogDefinition d;
    d.name = "muc_DanhMuc";
    d.layout = &data::helpTopicLayout();
    d.alias = std::string(kHelpTopicAlias);
    d.keyFields = {"muc"};
    d.keyTag = "muc";
    d.purgeBlankKeys = false;
    d.title = text::tcvn3(
        "Danh môc gióp ®ì (F2-Thªm | F3-Söa  | F8-Xãa  | Double Click xem)");
    d.addCaption = text::tcvn3("Thªm m· ");
    d.editCaption = text::tcvn3("Söa ");
    d.columns = {
        {"muc", text::vni("Muïc"), ""},
        {"tieude", text::vni("Tieâu ñeà"), ""},
        {"noidung", text::vni("Double Click Xem"), "", true},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp muïc giuùp ñôõ");
    d.duplicateNote = text::vni("Muïc giuùp ñôõ ñaõ coù trong danh muïc");
    d.deleteQuestion = [](const CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa muïc giuùp ñôõ ") + keyWithoutBlanks(key) +
               text::vni(" khoâng?");
    };
    return d;
}

Result<std::unique_ptr<CatalogPattern>> openMucCatalog(const CatalogPlace& place,
                                                       Prompter& prompter) {
    auto ws = std::make_unique<CatalogWorkspace>();
    // A failed open returns here and the workspace goes with it, so no pattern is built over a
    // table that did not open.
    if (Status opened = ws->openCatalog(kHelpTopicAlias, nullptr, place, data::helpTopicLayout(),
                                        false);
        !opened)
        return opened;
    return std::make_unique<CatalogPattern>(mucDefinition(), std::move(ws), prompter);
}

}  // namespace quvel::shell
