/*
 * Describes the leave reason form once and uses it both for the standalone catalog program and for
 * the list that a code box opens. The program passes openLydoCatalog no table, while the lookup
 * passes on the table it is lent and asks for lookup mode.
 */
#include "payroll/forms/leave_reason_programs.h"

#include "data/leave_tables.h"
#include "payroll/employee_code_box.h"
#include "payroll/leave_reasons.h"
#include "platform/text/literal.h"
#include "shell/catalog/forms/catalog_programs.h"

namespace quvel::payroll::forms {

using shell::forms::FormDescription;
using shell::forms::FormField;

FormDescription lydoForm() {
    FormDescription description;
    description.keyVariable = "malydo";
    FormField code;
    code.variable = "malydo";
    code.label = text::vni("Maõ lyù do");
    // Both widths come from the table's layout, so the boxes follow a change in the fields.
    code.width = data::leaveReasonLayout().field("malydo")->width;
    code.upper = true;
    FormField name;
    name.variable = "tenlydo";
    name.label = text::vni("Teân lyù do");
    name.width = data::leaveReasonLayout().field("tenlydo")->width;
    description.fields = {code, name};
    return description;
}

void lydo_danhmuc(const shell::ProgramHost& host) {
    shell::forms::runCatalogProgram(
        host,
        [&](const shell::CatalogPlace& place) {
            return openLydoCatalog(place, host.context.prompter);
        },
        [](shell::CatalogPattern&) { return lydoForm(); });
}

std::optional<shell::forms::LookupAnswer> lookUpLeaveReason(const shell::ProgramHost& host,
                                                            std::string_view typed) {
    return shell::forms::lookUpCode(
        host,
        [](const shell::CatalogPlace& place, Prompter& prompter, table::Table* lent) {
            return openLydoCatalog(place, prompter, lent, shell::ListMode::Lookup);
        },
        lydoForm(), "tenlydo",
        [typed](table::Table& reasons) {
            // `typed` is only a view, so the caller's text must stay alive until lookUpCode
            // returns.
            return positionForCodeBox(
                reasons, typed,
                CodeBoxRule{"malydo", BlankBox::OpensOnFirst, LetterCase::Capitals});
        });
}

}  // namespace quvel::payroll::forms
