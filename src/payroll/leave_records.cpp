/*
 * Creates the two leave tables where needed and sets up the list of leave entries.
 * openLeaveEntries makes the tables, opens the entries in a workspace, lends the caller's employee
 * table to the same workspace, and then builds the catalog from leaveDefinition. The employee
 * table's current row is the shared state: it supplies the code of a new entry.
 */
#include "payroll/leave_records.h"

#include "data/leave_tables.h"
#include "payroll/employee_notes.h"
#include "platform/text/literal.h"
#include "shell/catalog/catalog_workspace.h"

namespace quvel::payroll {

Status makeLeaveTables(const std::filesystem::path& dataFolder) {
    for (const table::RecordLayout* layout : {&data::leaveReasonLayout(), &data::leaveLayout()}) {
        // A table already there is left as it is, so calling this before every open is harmless to
        // its rows.
        if (table::tableExists(dataFolder, layout->stem + ".DBF")) continue;
        auto made = table::openOrCreate(dataFolder, *layout, table::OpenMode::ReadWrite);
        if (!made) return made.status();
        // Closed at once, since the purpose is only that the file exists; callers open it again in
        // their own way.
        if (Status closed = (*made)->close(); !closed) return closed;
    }
    return Status::ok();
}

shell::CatalogDefinition leaveDefinition(std::string_view employeesAlias) {
    shell::CatalogDefinition d;
    d.name = "nghiphep_NV";
    d.layout = &data::leaveLayout();
    d.alias = std::string(kLeaveAlias);
    d.keyFields = {"manv"};
    d.keyTag = "MANV";
    d.purgeBlankKeys = false;
    d.addCaption = text::tcvn3("Thªm nghØ phÐp");
    d.editCaption = text::tcvn3("Söa nghØ phÐp");
    shell::CatalogColumn code{"manv", text::vni("M·aõ nhaân vieân"), ""};
    shell::CatalogColumn day{"ngay", text::vni("Ngaøy"), ""};
    day.date = true;
    shell::CatalogColumn days{"songay", text::vni("Soá ngaøy"), "999.9"};
    shell::CatalogColumn from{"tungay", text::vni("Töø ngaøy"), ""};
    from.date = true;
    shell::CatalogColumn to{"denngay", text::vni("Ñeán ngaøy"), ""};
    to.date = true;
    d.columns = {code, day, days, from, to};
    d.emptyKeyNote = text::vni("Chöa nhaäp maõ nhaân vieân");
    // Any number of entries share an employee's code.
    d.isDuplicate = [](table::Table&, const shell::CatalogKey&, uint32_t) { return false; };
    // The alias is copied into a string because the callback outlives this call and the view it
    // came from might not.
    d.onAdd = [alias = std::string(employeesAlias)](shell::CatalogWorkspace& ws,
                                                    shell::RecordVariables& m) {
        table::Table& employees = ws.at(alias);
        // With no current employee, as in an empty table, the code stays as it was, and the
        // empty-key note covers a blank one.
        if (!employees.eof() && !employees.bof()) m.setText("manv", employees.getString("manv"));
    };
    d.deleteQuestion = [](const shell::CatalogKey&) {
        return text::vni("Baïn coù chaéc chaén muoán xoùa nghæ pheùp  naøy khoâng?");
    };
    return d;
}

Result<std::unique_ptr<shell::CatalogPattern>> openLeaveEntries(const shell::CatalogPlace& place,
                                                                Prompter& prompter,
                                                                table::Table& employees) {
    if (Status made = makeLeaveTables(place.dataFolder); !made) return made;
    auto ws = std::make_unique<shell::CatalogWorkspace>();
    if (Status opened = ws->openCatalog(kLeaveAlias, nullptr, place, data::leaveLayout(), false);
        !opened)
        return opened;
    // The table remains the caller's and must stay open as long as the returned pattern is used.
    // The alias has to be the one given to leaveDefinition, since its add callback finds the table
    // by that name.
    ws->borrow(kEmployeesAlias, employees);
    return std::make_unique<shell::CatalogPattern>(leaveDefinition(kEmployeesAlias), std::move(ws),
                                                   prompter);
}

}  // namespace quvel::payroll
