/*
 * Describes the position form once and uses it in three ways: the standalone catalog program, a
 * browse over a table the caller has open, and a code box's lookup. All three open the catalog
 * through openChucvuCatalog; the browse and the lookup pass on a lent table, the program none.
 */
#include "payroll/forms/position_programs.h"

#include "data/payroll_tables.h"
#include "payroll/position_catalog.h"
#include "platform/text/literal.h"
#include "shell/catalog/forms/catalog_programs.h"

namespace quvel::payroll::forms {

using shell::forms::FormDescription;
using shell::forms::FormField;

FormDescription chucvuForm() {
    FormDescription description;
    description.keyVariable = "machucvu";
    FormField code;
    code.variable = "machucvu";
    code.label = text::vni("Maõ chöùc vuï");
    // Written out here, while lookUpPosition takes the code's width from the table layout; a
    // change to the field has to reach both.
    code.width = 4;
    code.upper = true;
    FormField name;
    name.variable = "tenchucvu";
    name.label = text::vni("Teân chöùc vuï");
    name.width = 30;
    description.fields = {code, name};
    return description;
}

void chucvu_danhmuc(const shell::ProgramHost& host) {
    shell::forms::runCatalogProgram(
        host,
        [&](const shell::CatalogPlace& place) {
            return openChucvuCatalog(place, host.context.prompter);
        },
        [](shell::CatalogPattern&) { return chucvuForm(); });
}

void chucvu_DanhMuc_Browse(const shell::ProgramHost& host, table::Table& positions) {
    shell::forms::lookupModeBrowse(
        host, positions,
        [](const shell::CatalogPlace& place, Prompter& prompter, table::Table* lent) {
            return openChucvuCatalog(place, prompter, lent);
        },
        [](shell::CatalogPattern&) { return chucvuForm(); });
}

std::optional<shell::forms::LookupAnswer> lookUpPosition(const shell::ProgramHost& host,
                                                         std::string_view typed) {
    return shell::forms::lookUpCode(
        host,
        [](const shell::CatalogPlace& place, Prompter& prompter, table::Table* lent) {
            return openChucvuCatalog(place, prompter, lent);
        },
        chucvuForm(), "tenchucvu", [typed](table::Table& positions) {
            // `typed` is a view, so the caller's text must stay alive until lookUpCode returns.
            return shell::positionForLookup(positions, typed,
                                            data::positionLayout().field("machucvu")->width,
                                            shell::LookupVariant::Full);
        });
}

}  // namespace quvel::payroll::forms
