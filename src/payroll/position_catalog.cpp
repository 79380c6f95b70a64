/*
 * Describes the position catalog to the shell's general catalog pattern and opens it. The
 * definition supplies the table layout, the key, the texts and the callbacks, while the pattern
 * does the work on the rows. Two of the callbacks reach from the catalog into the month's
 * employees, which hold the position code as well.
 */
#include "payroll/position_catalog.h"

#include "data/payroll_tables.h"
#include "platform/text/literal.h"
#include "shell/catalog/month_code_use.h"

namespace quvel::payroll {

shell::CatalogDefinition chucvuDefinition(const shell::CatalogPlace& place) {
    shell::CatalogDefinition d;
    d.name = "chucvu_DanhMuc";
    d.layout = &data::positionLayout();
    d.alias = std::string(kPositionAlias);
    d.keyFields = {"machucvu"};
    d.keyTag = "MACHUCVU";
    d.purgeBlankKeys = false;
    d.title = text::tcvn3("Danh môc chøc vô (F2-Thªm | F3-Söa | F8-Xãa)");
    d.addCaption = text::tcvn3("Thªm chøc vô");
    d.editCaption = text::tcvn3("Söa chøc vô");
    d.columns = {
        {"machucvu", text::vni("Maõ chöùc vuï"), ""},
        {"tenchucvu", text::vni("Teân chöùc vuï"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ chöùc vuï");
    d.duplicateNote = text::vni("Chöùc vuï ñaõ coù trong danh muïc");
    d.duplicateResult = shell::EditResult::RefusedKey;
    // The callback copies place, since it runs long after this function has returned. The key has
    // a single field, so element 0 is the whole code. Without this step, employees of the working
    // month would still point to the old code after a rename.
    d.carryRename = [place](shell::CatalogWorkspace&, const shell::CatalogKey& oldKey,
                            const shell::CatalogKey& newKey) {
        return shell::carryCodeChange(place, {{&data::employeeLayout(), "machucvu", {}}},
                                      oldKey[0], newKey[0]);
    };
    // Looks for the code in the same employee field that a rename changes, so the two lists must
    // name the same tables and fields. The text is the note that goes with a position still held
    // by an employee.
    d.inUseOnDelete = [place](shell::CatalogWorkspace&, const shell::CatalogKey& key) {
        return shell::firstCarrying(
            place,
            {{&data::employeeLayout(), "machucvu",
              text::vni("M·aõ chöùc vuï ñaõ coù nhaân vieân")}},
            key[0]);
    };
    d.deleteQuestion = [](const shell::CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa chöùc vuï ") +
               shell::keyWithoutBlanks(key) + text::vni(" naøy khoâng?");
    };
    return d;
}

Result<std::unique_ptr<shell::CatalogPattern>> openChucvuCatalog(const shell::CatalogPlace& place,
                                                                 Prompter& prompter,
                                                                 table::Table* lentPositions) {
    // The workspace is opened first and only then handed to the pattern, which takes ownership of
    // it. If opening fails, the status is returned and no pattern is made.
    auto ws = std::make_unique<shell::CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kPositionAlias, lentPositions, place,
                                        data::positionLayout(), false);
        !opened)
        return opened;
    return std::make_unique<shell::CatalogPattern>(chucvuDefinition(place), std::move(ws),
                                                   prompter);
}

}  // namespace quvel::payroll
