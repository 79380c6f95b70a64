/*
 * Describes three fixed-asset catalogs as data for the shared catalog pattern and opens them. A
 * definition starts from base, which sets the table, alias, key and tag, and then gets its titles,
 * columns, messages and checks. The checks are closures that the pattern holds and calls later, so
 * what they capture has to last as long as the definition. openOne opens the table in a workspace
 * first and then hands workspace and definition to the pattern. Titles and captions go through
 * text::tcvn3, while column heads, notes and questions go through text::vni, so a literal must
 * stay with its own converter.
 */
#include "fixedassets/asset_catalogs.h"

#include "data/fixed_asset_tables.h"
#include "platform/text/literal.h"
#include "shell/catalog/month_code_use.h"

namespace quvel::fixedassets {

using shell::CatalogDefinition;
using shell::CatalogKey;
using shell::CatalogPlace;
using shell::CatalogWorkspace;
using shell::CodeUse;

namespace {

// The hints every maintenance title of these catalogs ends with (TCVN3).
const char* const kKeyHints = "(F2-Thªm | F3-Söa | F8-Xãa)";

CatalogDefinition base(std::string name, const table::RecordLayout& layout, std::string_view alias,
                       std::string keyField, std::string tag) {
    CatalogDefinition d;
    d.name = std::move(name);
    // Only the address is kept, so the layout must outlive the definition.
    d.layout = &layout;
    d.alias = std::string(alias);
    // The key is this single field, which is why the checks below look at key[0] alone.
    d.keyFields = {std::move(keyField)};
    d.keyTag = std::move(tag);
    d.purgeBlankKeys = false;
    return d;
}

// The month's register carries the code in `field`: the in-use test of a delete and the carry of
// a changed code.
void usedByRegister(CatalogDefinition& d, const CatalogPlace& place, std::string_view field,
                    std::string note) {
    // place is captured by value, but field is only a view: its characters must outlive the
    // definition, which the string literals passed by the callers do.
    d.inUseOnDelete = [place, field, note](CatalogWorkspace&, const CatalogKey& key) {
        return shell::firstCarrying(place, {{&data::assetRegisterLayout(), field, note}}, key[0]);
    };
    // inUseOnRename stays unset for these catalogs: a changed code is not refused but followed
    // into the register. The entry's note is empty here, as only the table and field are needed.
    d.carryRename = [place, field](CatalogWorkspace&, const CatalogKey& oldKey,
                                   const CatalogKey& newKey) {
        return shell::carryCodeChange(place, {{&data::assetRegisterLayout(), field, {}}},
                                      oldKey[0], newKey[0]);
    };
}

std::function<std::string(const CatalogKey&)> question(const char* before, const char* after) {
    // The two fragments are kept as bare pointers, so pass literals. For the code KH01 the text is
    // `before`, KH01, `after`; the key goes in without its blanks, so the fragments must bring the
    // spaces around it. Only the fragments are converted, not the key.
    return [before, after](const CatalogKey& key) {
        return text::vni(before) + shell::keyWithoutBlanks(key) + text::vni(after);
    };
}

Result<std::unique_ptr<shell::CatalogPattern>> openOne(CatalogDefinition definition,
                                                       const table::RecordLayout& layout,
                                                       Prompter& prompter, table::Table* lent,
                                                       const CatalogPlace& place) {
    auto ws = std::make_unique<CatalogWorkspace>();
    // The alias is read from the definition here, before the move below empties it. On failure the
    // workspace is freed with its unique_ptr and no pattern is made.
    if (Status opened = ws->openCatalog(definition.alias, lent, place, layout, false); !opened)
        return opened;
    return std::make_unique<shell::CatalogPattern>(std::move(definition), std::move(ws), prompter);
}

}  // namespace

CatalogDefinition assetGroupDefinition(const CatalogPlace& place) {
    CatalogDefinition d =
        base("NHOM_DanhMucts", data::assetGroupLayout(), kAssetGroupAlias, "manhom", "MANHOM");
    // Overrides the false from base; of the three catalogs only the groups turn this on.
    d.purgeBlankKeys = true;
    // Written out in full because its hints have two blanks before the second bar, unlike
    // kKeyHints.
    d.title = text::tcvn3("Danh nhãm nhãm hµng (F2-Thªm | F3-Söa  | F8-Xãa)");
    d.addCaption = text::tcvn3("Thªm m· nhãm míi");
    d.editCaption = text::tcvn3("Söa m· nhãm");
    d.columns = {
        {"manhom", text::vni("Maõ nhoùm"), ""},
        {"tennhom", text::vni("Teân nhoùm"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ nhoùm");
    d.duplicateNote = text::vni("Maõ nhoùm ñaõ coù trong danh muïc");
    // An asset code names its group: the group keeps its code while one does.
    auto hasCodes = [place](CatalogWorkspace&, const CatalogKey& key) {
        return shell::firstCarrying(
            place,
            {{&data::assetCodeLayout(), "manhom", text::vni("Maõ nhoùm ñaõ coù maõ taøi saûn"), true}},
            key[0]);
    };
    // One test serves both hooks, and carryRename stays unset: a group code in use can be neither
    // changed nor deleted, so there is nothing to carry.
    d.inUseOnRename = hasCodes;
    d.inUseOnDelete = hasCodes;
    d.deleteQuestion = question("Baïn coù chaéc chaén muoán xoùa maõ nhoùm ", " khoâng?");
    return d;
}

CatalogDefinition methodDefinition(const CatalogPlace& place) {
    CatalogDefinition d =
        base("ppkh_DanhMuc", data::depreciationMethodLayout(), kMethodAlias, "mappkh", "MAPPKH");
    d.title = text::tcvn3("Danh môc ph¬ng ph¸p ") + text::tcvn3(kKeyHints);
    d.addCaption = text::tcvn3("Thªm ph¬ng ph¸p");
    d.editCaption = text::tcvn3("Söa ph¬ng ph¸p");
    d.columns = {
        {"mappkh", text::vni("Maõ phöông phaùp"), ""},
        {"tenppkh", text::vni("Teân phöông phaùp"), ""},
        {"noidung", text::vni("noäi dung"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ phöông phaùp");
    d.duplicateNote = text::vni("Maõ phöông phaùp ñaõ coù trong danh muïc");
    // Set for this catalog alone; the other two keep the default of CatalogDefinition.
    d.duplicateResult = shell::EditResult::RefusedKey;
    usedByRegister(d, place, "mappkh",
                   text::vni("Maõ phöông phaùp khaáu hao ñaõ söû duïng trong baûng khaáu hao"));
    d.deleteQuestion =
        question("Baïn coù chaéc chaén muoán xoùa maõ phöông phaùp khaáu hao ", " naøy khoâng?");
    return d;
}

CatalogDefinition assetCodeDefinition(const CatalogPlace& place) {
    CatalogDefinition d =
        base("TSCD_DanhMuc", data::assetCodeLayout(), kAssetCodeAlias, "matscd", "MATSCD");
    d.title = text::tcvn3("Danh môc tµi s¶n cè ®Þnh ") + text::tcvn3(kKeyHints);
    d.addCaption = text::tcvn3("Them tai san moi");
    d.editCaption = text::tcvn3("Sua tai san");
    // The manhom shown here is the field that the group catalog's test searches, so a group stays
    // locked until no asset row names it.
    d.columns = {
        {"matscd", text::vni("Maõ TSCÑ"), ""},
        {"tentscd", text::vni("Teân TSCÑ"), ""},
        {"dvt", text::vni("Ñvt"), ""},
        {"manhom", text::vni("Nhoùm"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ taøi saûn");
    d.duplicateNote = text::vni("Taøi saûn ñaõ coù trong danh muïc");
    usedByRegister(d, place, "matscd", text::vni("Taøi saûn ñaõ coù trong baûng khaáu hao"));
    d.deleteQuestion = question("Baïn coù chaéc chaén muoán xoùa taøi saûn ", " khoâng?");
    return d;
}

Result<std::unique_ptr<shell::CatalogPattern>> openAssetGroupCatalog(const CatalogPlace& place,
                                                                     Prompter& prompter,
                                                                     table::Table* lent) {
    // The layout is given twice, inside the definition and to openOne, and both must be the same
    // one; the two functions below pair theirs likewise.
    return openOne(assetGroupDefinition(place), data::assetGroupLayout(), prompter, lent, place);
}

Result<std::unique_ptr<shell::CatalogPattern>> openMethodCatalog(const CatalogPlace& place,
                                                                 Prompter& prompter,
                                                                 table::Table* lent) {
    return openOne(methodDefinition(place), data::depreciationMethodLayout(), prompter, lent, place);
}

Result<std::unique_ptr<shell::CatalogPattern>> openAssetCodeCatalog(const CatalogPlace& place,
                                                                    Prompter& prompter,
                                                                    table::Table* lent) {
    return openOne(assetCodeDefinition(place), data::assetCodeLayout(), prompter, lent, place);
}

}  // namespace quvel::fixedassets
