/*
 * Builds dialog fields whose typed code is looked up in a table. The department and position boxes
 * differ only in the layout, tag, fields and list they hand to one shared builder, which describes
 * the catalog and leaves the search to the shell. The employee box starts the same way but then
 * puts in its own search, lookUpEmployee, because its table may already be open at the caller and
 * its matching follows a CodeBoxRule.
 */
#include "payroll/code_box_fields.h"

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "platform/table/table.h"

namespace quvel::payroll {

namespace {

// A catalog looked up whole, then by shorter and shorter beginnings of the typed code.
shell::DialogField catalogField(const char* name, std::string& value, int width,
                                const shell::DialogPlace& place, const table::RecordLayout& layout,
                                const char* tag, const char* keyField, const char* nameField,
                                shell::LookupList shell::LookupLists::*list, std::string label,
                                std::string nameBox) {
    shell::LookupCatalog catalog;
    catalog.file = table::resolveTableFile(place.dataFolder, layout.stem + ".DBF");
    // Only the address of the layout is kept, so the layout must outlive the field.
    catalog.layout = &layout;
    catalog.tag = tag;
    catalog.keyField = keyField;
    catalog.nameField = nameField;
    catalog.width = layout.field(keyField)->width;
    catalog.kind = shell::LookupVariant::Full;
    catalog.blankOpensNothing = true;
    shell::DialogField field = shell::shownAs(shell::codeField(name, value, std::move(catalog)),
                                              std::move(label), text::Code::Vni, list,
                                              std::move(nameBox));
    // Two widths are in play: catalog.width is that of the stored code, this one is the box's as
    // the caller asked, set last so that it stands.
    field.width = width;
    return field;
}

}  // namespace

shell::DialogField employeeCodeDialogField(const char* name, std::string& value,
                                           const CodeBoxRule& rule, table::Table* employees,
                                           const shell::DialogPlace& place, std::string label,
                                           std::string nameBox) {
    const table::RecordLayout& layout = data::employeeLayout();
    shell::LookupCatalog catalog;
    // Employees are kept in a file per month, so the name is made from the month of `place`, which
    // the two catalogs do not use.
    catalog.file = data::periodFile(place.dataFolder, layout.stem, place.month);
    catalog.layout = &layout;
    catalog.tag = "MANV";
    catalog.keyField = rule.keyField;
    catalog.width = layout.field(rule.keyField)->width;
    shell::DialogField field = shell::shownAs(shell::codeField(name, value, std::move(catalog)),
                                              std::move(label), text::Code::Vni,
                                              &shell::LookupLists::employees, std::move(nameBox));
    // `place` and `rule` are captured as copies because the lookup runs after this function has
    // returned; `employees` stays a bare pointer, and null makes lookUpEmployee open the month's
    // table itself.
    field.lookup = [employees, place, rule](std::string_view typed,
                                            const shell::LookupList& list) {
        return lookUpEmployee(employees, place.dataFolder, place.month, typed, rule, list);
    };
    return field;
}

shell::DialogField departmentDialogField(const char* name, std::string& value, int width,
                                         const shell::DialogPlace& place, std::string label,
                                         std::string nameBox) {
    return catalogField(name, value, width, place, data::departmentLayout(), "MABOPHAN",
                        "mabophan", "tenbophan", &shell::LookupLists::departments,
                        std::move(label), std::move(nameBox));
}

shell::DialogField positionDialogField(const char* name, std::string& value, int width,
                                       const shell::DialogPlace& place, std::string label,
                                       std::string nameBox) {
    return catalogField(name, value, width, place, data::positionLayout(), "MACHUCVU",
                        "machucvu", "tenchucvu", &shell::LookupLists::positions,
                        std::move(label), std::move(nameBox));
}

}  // namespace quvel::payroll
