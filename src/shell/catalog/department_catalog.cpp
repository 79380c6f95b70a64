/*
 * Defines the department catalog and positions it for a department field on a form. Only the
 * departments table sits in the workspace; the asset register and the employees are reached
 * through the place, when a rename or a deletion calls for them. That is why bophanDefinition
 * needs the place as well as openBophanCatalog.
 */
#include "shell/catalog/department_catalog.h"

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "platform/text/literal.h"
#include "shell/catalog/month_code_use.h"

namespace quvel::shell {

CatalogDefinition bophanDefinition(const CatalogPlace& place) {
    CatalogDefinition d;
    d.name = "bophan_DanhMuc";
    d.layout = &data::departmentLayout();
    d.alias = std::string(kDepartmentAlias);
    d.keyFields = {"mabophan"};
    d.keyTag = "MABOPHAN";
    d.purgeBlankKeys = false;
    d.title = text::tcvn3("Danh môc bé phËn (F2-Thªm | F3-Söa | F8-Xãa)");
    d.addCaption = text::tcvn3("Thªm bé phËn");
    d.editCaption = text::tcvn3("Söa bé phËn");
    d.columns = {
        {"mabophan", text::vni("Maõ boä phaän"), ""},
        {"tenbophan", text::vni("Teân boä phaän"), ""},
    };
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ boä phaän");
    d.duplicateNote = text::vni("Boä phaän ñaõ coù trong danh muïc");
    d.duplicateResult = EditResult::RefusedKey;
    // The place is captured by value, since the callback outlives this call and its argument.
    d.carryRename = [place](CatalogWorkspace&, const CatalogKey& oldKey, const CatalogKey& newKey) {
        // Both tables go into one call so that the change is handled as a unit; two separate calls
        // could leave one table renamed and the other not. The third member is empty because it
        // holds the in-use note, which matters only for deletion.
        return carryCodeChange(place,
                               {{&data::assetRegisterLayout(), "mabophan", {}},
                                {&data::employeeLayout(), "mabophan", {}}},
                               oldKey[0], newKey[0]);
    };
    d.inUseOnDelete = [place](CatalogWorkspace&, const CatalogKey& key) {
        // Each table is paired with its own note, so the user learns whether the depreciation
        // table or an employee file holds the code.
        return firstCarrying(
            place,
            {{&data::assetRegisterLayout(), "mabophan",
              text::vni("Maõ boä phaän ñaõ söû duïng trong baûng khaáu hao")},
             {&data::employeeLayout(), "mabophan",
              text::vni("Maõ boä phaän ñaõ coù hoà sô nhaân vieân!")}},
            key[0]);
    };
    d.deleteQuestion = [](const CatalogKey& key) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa maõ boä phaän ") + keyWithoutBlanks(key) +
               text::vni(" naøy khoâng?");
    };
    return d;
}

Result<std::unique_ptr<CatalogPattern>> openBophanCatalog(const CatalogPlace& place,
                                                          Prompter& prompter,
                                                          table::Table* lentDepartments) {
    auto ws = std::make_unique<CatalogWorkspace>();
    // A lent table is used in place of opening a second one; a null pointer means the caller has
    // none.
    if (Status opened = ws->openCatalog(kDepartmentAlias, lentDepartments, place,
                                        data::departmentLayout(), false);
        !opened)
        return opened;
    return std::make_unique<CatalogPattern>(bophanDefinition(place), std::move(ws), prompter);
}

LookupOutcome positionForDepartmentField(table::Table& departments, std::string_view typed) {
    // The width comes from the layout, so it follows the field's definition; the layout must
    // contain mabophan, as the pointer is used directly. The false argument means a blank code
    // does not stay empty but leads to the list.
    return positionForLookup(departments, typed, data::departmentLayout().field("mabophan")->width,
                             LookupVariant::Contains, false, "mabophan");
}

}  // namespace quvel::shell
