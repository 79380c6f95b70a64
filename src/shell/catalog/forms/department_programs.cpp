/*
 * Binds the generic catalog program, browse and lookup routines to the department table. Each
 * entry point supplies a callback that opens the catalog and the same form description, so adding
 * and editing look alike wherever the list is opened. The picker and the lookup pass a lent table
 * on to the catalog, while the program opens it without one. departmentField joins the lookup and
 * the name echo into a field other forms can place.
 */
#include "shell/catalog/forms/department_programs.h"

#include "data/fixed_asset_tables.h"
#include "platform/text/literal.h"
#include "shell/catalog/code_name.h"
#include "shell/catalog/department_catalog.h"
#include "shell/catalog/forms/catalog_programs.h"

namespace quvel::shell::forms {

namespace {

// Shared by bophanForm and departmentField, so the code has the same width and upper-casing in
// both.
FormField departmentCode(std::string label) {
    FormField code;
    code.variable = "mabophan";
    code.label = std::move(label);
    code.width = 2;
    code.upper = true;
    return code;
}

}  // namespace

FormDescription bophanForm() {
    FormDescription description;
    description.keyVariable = "mabophan";
    FormField name;
    name.variable = "tenbophan";
    name.label = text::vni("Teân boä phaän");
    name.width = 60;
    description.fields = {departmentCode(text::vni("Maõ boä phaän")), name};
    return description;
}

void bophan_danhmuc(const ProgramHost& host) {
    runCatalogProgram(
        host, [&](const CatalogPlace& place) { return openBophanCatalog(place, host.context.prompter); },
        [](CatalogPattern&) { return bophanForm(); });
}

void bophan_DanhMuc_Browse(const ProgramHost& host, table::Table& departments) {
    lookupModeBrowse(
        host, departments,
        [](const CatalogPlace& place, Prompter& prompter, table::Table* lent) {
            return openBophanCatalog(place, prompter, lent);
        },
        [](CatalogPattern&) { return bophanForm(); });
}

std::optional<LookupAnswer> lookUpDepartment(const ProgramHost& host, std::string_view typed,
                                             LookupVariant variant) {
    return lookUpCode(
        host,
        [](const CatalogPlace& place, Prompter& prompter, table::Table* lent) {
            return openBophanCatalog(place, prompter, lent);
        },
        bophanForm(), "tenbophan", [typed, variant](table::Table& t) {
            // Contains has its own positioning; the other variants search at the layout's width of
            // mabophan, a field the layout must have because the pointer is used unchecked.
            if (variant == LookupVariant::Contains) return positionForDepartmentField(t, typed);
            return positionForLookup(t, typed, data::departmentLayout().field("mabophan")->width,
                                     variant);
        });
}

FormField departmentField(const ProgramHost& host, std::string label) {
    FormField field = departmentCode(std::move(label));
    field.kind = FormField::Kind::Lookup;
    // Both lambdas hold the host by reference, so it must outlive the field and any form built
    // from it.
    field.lookup = [&host](const std::string& typed) { return lookUpDepartment(host, typed); };
    field.echo = [&host](const std::string& code) {
        auto place = catalogPlace(host.context.session);
        // The echo is empty when the session gives no place or codeName finds no name.
        return place ? codeName(*place, {&data::departmentLayout(), "MABOPHAN", "mabophan", "tenbophan"},
                                code)
                           .value_or("")
                     : std::string();
    };
    return field;
}

}  // namespace quvel::shell::forms
