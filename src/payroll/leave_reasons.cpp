/*
 * Sets up the leave reason catalog and looks up single reason names. openLydoCatalog makes sure
 * the tables exist, opens the catalog in a workspace and joins it to the definition from
 * lydoDefinition, whose callbacks go to the leave entries when a code is changed or deleted.
 * leaveReasonName works apart from all this, with a table opened for the one lookup.
 */
#include "payroll/leave_reasons.h"

#include "data/leave_tables.h"
#include "payroll/leave_records.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/month_code_use.h"

namespace quvel::payroll {

namespace {

// The leave entries, one table for every month, where a reason code is held.
std::vector<shell::CodeUse> leaveEntriesHolding(std::string note) {
    // Both users share this list, so a rename and a delete look at the same table and field. The
    // note is the text for a refused delete; a rename passes an empty one.
    return {{&data::leaveLayout(), "malydo", std::move(note), true}};
}

}  // namespace

shell::CatalogDefinition lydoDefinition(const shell::CatalogPlace& place, shell::ListMode mode) {
    const bool lookup = mode == shell::ListMode::Lookup;
    shell::CatalogDefinition d;
    d.name = "lydo_DanhMuc";
    d.layout = &data::leaveReasonLayout();
    d.alias = std::string(kLeaveReasonAlias);
    d.keyFields = {"malydo"};
    d.keyTag = "MALYDO";
    d.purgeBlankKeys = false;
    if (!lookup) d.title = text::tcvn3("Danh môc lý do (F2-Thªm | F3-Söa | F8-Xãa)");
    d.addCaption = text::tcvn3("Thªm lý do");
    d.editCaption = text::tcvn3("Söa ly do");
    d.columns = {
        {"malydo", text::vni(lookup ? "M·aõ lyù do" : "Maõ lyù do"), ""},
        {"tenlydo", text::vni("Teân lyù do"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ lyù do");
    d.duplicateNote = text::vni("Lyù do ñaõ coù trong danh muïc");
    d.duplicateResult = shell::EditResult::RefusedKey;
    // `place` is captured by value because the callback is run after this function has returned.
    // The keys have one part, malydo, hence index 0.
    d.carryRename = [place](shell::CatalogWorkspace&, const shell::CatalogKey& oldKey,
                            const shell::CatalogKey& newKey) {
        return shell::carryCodeChange(place, leaveEntriesHolding({}), oldKey[0], newKey[0]);
    };
    // Searches the leave entries for the code about to be deleted; the note names the leave table
    // as the place where it is still held.
    d.inUseOnDelete = [place](shell::CatalogWorkspace&, const shell::CatalogKey& key) {
        return shell::firstCarrying(
            place, leaveEntriesHolding(text::vni("Maõ lyù do ñaõ coù maët trong baûng nghæ pheùp")),
            key[0]);
    };
    d.deleteQuestion = [](const shell::CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa lyù do ") + shell::keyWithoutBlanks(key) +
               text::vni(" naøy khoâng?");
    };
    return d;
}

Result<std::unique_ptr<shell::CatalogPattern>> openLydoCatalog(const shell::CatalogPlace& place,
                                                               Prompter& prompter,
                                                               table::Table* lentReasons,
                                                               shell::ListMode mode) {
    // Must come before the catalog opens: the rename and delete callbacks read the leave entries,
    // and a folder may lack that table as well as the reasons.
    if (Status made = makeLeaveTables(place.dataFolder); !made) return made;
    auto ws = std::make_unique<shell::CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kLeaveReasonAlias, lentReasons, place,
                                        data::leaveReasonLayout(), false);
        !opened)
        return opened;
    return std::make_unique<shell::CatalogPattern>(lydoDefinition(place, mode), std::move(ws),
                                                   prompter);
}

std::string leaveReasonName(const std::filesystem::path& dataFolder, std::string_view code) {
    const std::string wanted = text::trimRight(code);
    // A blank code is answered before any table is opened; it would otherwise match a row whose
    // own code is blank.
    if (wanted.empty() || !table::tableExists(dataFolder, data::leaveReasonLayout().stem + ".DBF"))
        return {};
    auto opened = table::Table::open(
        table::resolveTableFile(dataFolder, data::leaveReasonLayout().stem + ".DBF"),
        &data::leaveReasonLayout());
    if (!opened) return {};
    table::Table& reasons = **opened;
    // A walk from the top with both sides trimmed, so the padding of `code` does not matter, and
    // the first matching row wins.
    for (reasons.goTop(); !reasons.eof(); reasons.skip(1))
        if (text::trimRight(reasons.getString("malydo")) == wanted)
            return text::trimRight(reasons.getString("tenlydo"));
    return {};
}

}  // namespace quvel::payroll
