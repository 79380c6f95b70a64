/*
 * Builds the definition through which the shared catalog pattern shows and edits the month's item
 * rows, and supplies the two tests that refuse a change. openItemCatalog passes itemDefinition to
 * openItemView, which opens a workspace over the rows and gives both to the pattern. The
 * definition's callbacks lead back to itemGroupRefusal and itemInUse, where a note means refusal
 * and nullopt lets the change pass. The group table is opened anew for each lookup and is not kept
 * between calls.
 */
#include "stock/item_catalog.h"

#include "data/stock_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/month_code_use.h"

namespace quvel::stock {

using shell::CatalogKey;
using shell::CatalogNote;
using shell::CatalogWorkspace;

namespace {

// Read at each call, so that a group added from the item form's group list counts at once.
Result<std::unique_ptr<table::Table>> openGroups(const shell::CatalogPlace& place) {
    auto opened = table::Table::open(
        table::resolveTableFile(place.dataFolder, data::stockGroupLayout().stem + ".DBF"),
        &data::stockGroupLayout());
    // The file name carries no month, so openMonthTable-style period naming does not apply to the
    // groups.
    if (!opened) return opened.status();
    // Both callers seek by group code, so the MANHOM order must be set before the table is handed
    // out; a failure here counts as a failure to open.
    if (Status ordered = (*opened)->setOrder("MANHOM"); !ordered) return ordered;
    return opened;
}

// Whether the groups hold `code` (padded to the field) exactly.
Result<bool> groupExists(const shell::CatalogPlace& place, const std::string& code) {
    auto groups = openGroups(place);
    if (!groups) return groups.status();
    return (*groups)->seek(code, table::SeekMode::Exact);
}

}  // namespace

std::optional<std::string> stockGroupName(const shell::CatalogPlace& place, std::string_view code) {
    if (text::trimmed(code).empty()) return std::nullopt;
    auto groups = openGroups(place);
    if (!groups) return std::nullopt;
    // The code may come in trimmed, while the exact seek needs the stored width: in a field 5
    // wide, a code of two characters is sought with three blanks after it.
    const int width = data::stockGroupLayout().field("manhom")->width;
    if (!(*groups)->seek(text::padRight(code, width), table::SeekMode::Exact)) return std::nullopt;
    return text::trimRight((*groups)->getString("tennhom"));
}

CatalogNote itemGroupRefusal(const shell::CatalogPlace& place, const shell::RecordVariables& item) {
    const std::string group = item.text("manhom");
    // A blank group passes before the table is opened, so an item without a group can be saved
    // even when the groups cannot be read.
    if (text::trimmed(group).empty()) return std::nullopt;
    Result<bool> known = groupExists(place, group);
    // A group that could not be looked up is refused with the error's text, not taken as known.
    if (!known) return shell::vniNote(known.message());
    if (!*known) return shell::vniNote("Mã nhóm chưa có trong danh mục");
    return std::nullopt;
}

CatalogNote itemInUse(const shell::CatalogPlace& place, const CatalogKey& key) {
    const std::string received = text::vni("Maõ haøng ñaõ nhaäp kho");
    const std::string issued = text::vni("Maõ haøng ñaõ xuaát kho");
    // key[0] is masp, the single key field that itemDefinition declares.
    return shell::firstCarrying(place,
                         {{&data::stockReceiptLineLayout(), "masp", received},
                          {&data::goodsPurchaseLineLayout(), "masp", received},
                          {&data::stockIssueLineLayout(), "masp", issued},
                          {&data::goodsSalesLineLayout(), "masp", issued}},
                         key[0]);
}

shell::CatalogDefinition itemDefinition(const shell::CatalogPlace& place) {
    shell::CatalogDefinition d;
    d.name = "NL_DanhMuc";
    d.layout = &data::materialCatalogLayout();
    d.alias = std::string(kItemAlias);
    d.keyFields = {"masp"};
    d.keyTag = "MASP";
    // The title and the two captions are spelled in TCVN3, the column heads and notes in VNI; a
    // text moved from one kind to the other has to be respelled.
    d.title = text::tcvn3("Danh môc vËt liÖu, s¶n phÈm, hµng hãa (F2-Thªm | F3-Söa  | F8-Xãa)");
    d.addCaption = text::tcvn3("Thªm m· hµng míi");
    d.editCaption = text::tcvn3("Söa m· hµng");
    // The third value is the display picture, blank for text columns. Quantity and unit cost show
    // two decimals, so 1234.5 appears as 1,234.50, while the value column has no decimals.
    d.columns = {
        {"masp", text::vni("Maõ haøng"), ""},
        {"tensp", text::vni("Teân haøng"), ""},
        {"manhom", text::vni("Nhoùm"), ""},
        {"dvt", text::vni("Ñvt"), ""},
        {"slt", text::vni("Soá löôïng toàn"), "999,999,999.99"},
        {"dongia", text::vni("Ñôn giaù"), "999,999,999.99"},
        {"thanhtien", text::vni("Thaønh tieàn"), "999,999,999,999"},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ haøng");
    d.duplicateNote = text::vni("Maõ haøng ñaõ coù trong danh muïc");
    d.renameTests = shell::RenameTests::InUseFirst;
    // The place is captured by value because the definition goes on living inside the pattern
    // after this call; a reference could be left dangling.
    d.checkFields = [place](CatalogWorkspace&, const shell::RecordVariables& item) {
        return itemGroupRefusal(place, item);
    };
    // Renaming and deleting share one test, since either would leave the month's lines with a code
    // the catalog no longer holds.
    auto used = [place](CatalogWorkspace&, const CatalogKey& key) { return itemInUse(place, key); };
    d.inUseOnRename = used;
    d.inUseOnDelete = used;
    d.deleteQuestion = [](const CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa maõ haøng ") +
               shell::keyWithoutBlanks(key) + text::vni(" khoâng?");
    };
    return d;
}

Result<std::unique_ptr<shell::CatalogPattern>> openItemView(shell::CatalogDefinition definition,
                                                             const shell::CatalogPlace& place,
                                                             Prompter& prompter,
                                                             table::Table* lentItems) {
    auto ws = std::make_unique<CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kItemAlias, lentItems, place,
                                        data::materialCatalogLayout(), true);
        !opened)
        return opened;
    // The pattern takes over the definition and the workspace, and only after the open succeeded;
    // on failure the workspace is destroyed on return.
    return std::make_unique<shell::CatalogPattern>(std::move(definition), std::move(ws), prompter);
}

Result<std::unique_ptr<shell::CatalogPattern>> openItemCatalog(const shell::CatalogPlace& place,
                                                                Prompter& prompter,
                                                                table::Table* lentItems) {
    return openItemView(itemDefinition(place), place, prompter, lentItems);
}

}  // namespace quvel::stock
