/*
 * Joins the notes table to an employee table that somebody else keeps open. openEmployeeNotes
 * opens the notes in a workspace, lends the employees to it under an alias and gives both to a
 * pattern driven by the definition; the definition's add hook goes back through that alias to find
 * the current employee's code. The filter that narrows the notes to one employee stands apart and
 * takes a plain code, so it has to be set again whenever the employee changes.
 */
#include "payroll/employee_notes.h"

#include "data/payroll_tables.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/catalog/catalog_workspace.h"

namespace quvel::payroll {

Result<std::unique_ptr<table::Table>> openMonthEmployees(const std::filesystem::path& dataFolder,
                                                          data::Period month) {
    auto employees = table::Table::open(data::periodFile(dataFolder, "NV", month),
                                        &data::employeeLayout(), table::OpenMode::ReadOnly);
    if (!employees) return employees.status();
    // The order comes before goTop, so that the first row is the first by code and not the first
    // in the file.
    if (Status s = (*employees)->setOrder("MANV"); !s) return s;
    (*employees)->goTop();
    return employees;
}

shell::CatalogDefinition employeeNotesDefinition(std::string_view employeesAlias) {
    shell::CatalogDefinition d;
    d.name = "NV_ghichu";
    d.layout = &data::employeeNotesLayout();
    d.alias = std::string(kEmployeeNotesAlias);
    d.keyFields = {"manv"};
    d.keyTag = "MANV";
    d.purgeBlankKeys = false;
    d.addCaption = text::tcvn3("Thªm ghi chó");
    d.editCaption = text::tcvn3("Söa ghi chó");
    shell::CatalogColumn code{"manv", text::vni("Maõ nhaân vieân"), ""};
    shell::CatalogColumn note{"ghichu", text::vni("Ghi chuù"), "", true};
    shell::CatalogColumn photo{"photo", text::vni("Hình aûnh"), ""};
    photo.editablePicture = true;
    shell::CatalogColumn from{"tungay", text::vni("Töø ngaøy"), ""};
    from.date = true;
    shell::CatalogColumn to{"denngay", text::vni("Ñeán ngaøy"), ""};
    to.date = true;
    d.columns = {code,
                 note,
                 photo,
                 {"sinhtai", text::vni("Sinh taïi"), ""},
                 {"loaihdld", text::vni("Loaïi HÑLÑ"), ""},
                 from,
                 to};
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ nhaân vieân");
    d.duplicateNote = text::vni("Ghi chuù nhaân vieân  ñaõ coù");
    d.duplicateResult = shell::EditResult::RefusedKey;
    // The hook runs long after this call, so it holds its own copy of the alias. With no current
    // employee the code variable is left as it was.
    d.onAdd = [alias = std::string(employeesAlias)](shell::CatalogWorkspace& ws,
                                                     shell::RecordVariables& m) {
        table::Table& employees = ws.at(alias);
        if (!employees.eof() && !employees.bof()) m.setText("manv", employees.getString("manv"));
    };
    d.deleteQuestion = [](const shell::CatalogKey&) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa ghi chuù  naøy khoâng?");
    };
    return d;
}

Result<std::unique_ptr<shell::CatalogPattern>> openEmployeeNotes(const shell::CatalogPlace& place,
                                                                 Prompter& prompter,
                                                                 table::Table& employees) {
    auto ws = std::make_unique<shell::CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kEmployeeNotesAlias, nullptr, place,
                                        data::employeeNotesLayout(), false);
        !opened)
        return opened;
    // The workspace only borrows the table: the caller must keep it open for as long as the
    // returned pattern is used. The alias must be the one given to the definition below.
    ws->borrow(kEmployeesAlias, employees);
    return std::make_unique<shell::CatalogPattern>(employeeNotesDefinition(kEmployeesAlias),
                                                   std::move(ws), prompter);
}

void showNotesOfEmployee(table::Table& notes, std::string_view manv) {
    const table::FieldDef* code = data::employeeNotesLayout().field("manv");
    // With a width of 12, "A01" is compared as "A01" and nine blanks. The 12 also stands in if the
    // layout has no such field. goTop then leaves the row that was current under the previous
    // filter.
    notes.setFilter(shell::fieldEquals("manv", text::padRight(manv, code ? code->width : 12)));
    notes.goTop();
}

}  // namespace quvel::payroll
