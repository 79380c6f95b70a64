/*
 * Lets the user pick an employee from a list and keep the notes on that employee. nv_ghichu opens
 * the list and hands GHICHU_NV the table with the chosen row current. GHICHU_NV opens the notes,
 * narrows them to that employee's code and runs the note list with the form described by
 * nvGhichuForm.
 */
#include "payroll/forms/employee_note_programs.h"

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "payroll/employee_notes.h"
#include "payroll/forms/employee_enter_list.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/catalog_workspace.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/forms/resource_images.h"
#include "shell/program_run.h"

namespace quvel::payroll::forms {

namespace {

using shell::ProgramHost;
using shell::forms::FormField;

QString tcvn3Text(std::string_view bytes) { return ui::screenText(text::Code::Tcvn3, bytes); }
QString vniText(std::string_view bytes) { return ui::screenText(text::Code::Vni, bytes); }

// Labels are turned into VNI here, so callers pass the literal as written.
FormField particular(const char* variable, const char* label, int width) {
    FormField f;
    f.variable = variable;
    f.label = text::vni(label);
    f.width = width;
    return f;
}

// The width is passed as 0 because a date field is described by its kind.
FormField dateParticular(const char* variable, const char* label) {
    FormField f = particular(variable, label, 0);
    f.kind = FormField::Kind::Date;
    return f;
}

}  // namespace

shell::forms::FormDescription nvGhichuForm() {
    shell::forms::FormDescription description;
    description.keyVariable = "manv";
    description.keyOnEveryRefusal = true;
    FormField code = particular("manv", "Maõ nhaân vieân", 12);
    // The note list is narrowed by this code, so a note row must keep the code of the employee it
    // was opened for.
    code.readOnly = true;
    description.fields = {code,
                          particular("nghenghiep", "Ngheà nghieäp", 30),
                          particular("sinhtai", "Sinh taïi", 30),
                          dateParticular("ngay_cmnd", "Ngaøy caáp CMND"),
                          particular("captai", "Caáp taïi", 30),
                          particular("loaihdld", "Loaïi HÑLÑ", 30),
                          dateParticular("tungay", "Töø ngaøy"),
                          dateParticular("denngay", "Ñeán ngaøy"),
                          particular("chucdanh", "Chöùc danh", 30),
                          particular("chucvu", "Chöùc vuï", 30),
                          particular("congviec", "Coâng vieäc", 50)};
    return description;
}

void GHICHU_NV(const ProgramHost& host, table::Table& employees) {
    // Everything below reads the current row, so without one the function returns before opening
    // the notes.
    if (employees.eof() || employees.bof() || employees.count() == 0) return;
    auto place = shell::catalogPlace(host.context.session);
    if (!place) return (void)shell::tellFailure(host.context, place.status());
    // `opened` owns the notes, and `notes` is only a reference into it. They therefore stay open
    // until the list has closed and this function returns.
    auto opened = openEmployeeNotes(*place, host.context.prompter, employees);
    if (!opened) return (void)shell::tellFailure(host.context, opened.status());
    shell::CatalogPattern& notes = **opened;
    notes.setProgramTitle(host.context.session.m_tenct);
    const std::string manv = employees.getString("manv");
    // Must run before the list opens, so that it starts with this employee's note and not
    // another's.
    showNotesOfEmployee(notes.table(), manv);
    // The fixed words are in TCVN3 while the employee's code and names are in VNI, so each piece
    // is converted by its own code before joining. Converting the joined bytes with one code would
    // garble the other part. For code NV01 with names A and B, the middle reads "NV01: A B".
    const QString title =
        tcvn3Text(text::tcvn3("CËp nhËt ghi chó nh©n viªn ")) + vniText(text::trimmed(manv)) +
        QStringLiteral(": ") + vniText(text::trimmed(employees.getString("honv"))) +
        QStringLiteral(" ") + vniText(text::trimmed(employees.getString("tennv"))) +
        tcvn3Text(text::tcvn3(" (F2-Thªm |  F8-Xãa | Double-click chØnh söa"));
    shell::forms::noteListOfRow(host, notes, nvGhichuForm(), title, QStringLiteral("GHICHU_NV"));
}

// The handler holds the host by reference and gets the list's own table, whose current row is the
// employee Enter was pressed on.
void nv_ghichu(const ProgramHost& host) {
    employeeListWithEnter(
        host,
        tcvn3Text(text::tcvn3("Danh môc nh©n viªn (Enter-CËp nhËt ghi chó vµ h×nh ¶nh nh©n viªn)")),
        QStringLiteral("nv_ghichu"),
        [&host](table::Table& employees) { GHICHU_NV(host, employees); });
}

}  // namespace quvel::payroll::forms
