/*
 * Lists employees and, on Enter, opens the chosen employee's leave entries with a form for adding
 * and editing them. The employee list calls back with its table, whose current row decides whose
 * entries are shown and named in the title. The form is a description whose field callbacks fill
 * in dates and days and look up the reason. Several of those callbacks hold the host by reference,
 * so the host must outlive the description.
 */
#include "payroll/forms/leave_programs.h"

#include "data/leave_tables.h"
#include "payroll/employee_notes.h"
#include "payroll/forms/employee_enter_list.h"
#include "payroll/forms/leave_reason_programs.h"
#include "payroll/leave_days.h"
#include "payroll/leave_reasons.h"
#include "payroll/leave_records.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "platform/ui/screen_text.h"
#include "shell/catalog/forms/catalog_programs.h"
#include "shell/program_run.h"

namespace quvel::payroll::forms {

namespace {

using shell::ProgramHost;
using shell::forms::CatalogForm;
using shell::forms::FormField;

QString tcvn3Text(std::string_view bytes) { return ui::screenText(text::Code::Tcvn3, bytes); }
QString vniText(std::string_view bytes) { return ui::screenText(text::Code::Vni, bytes); }

FormField leaveField(FormField::Kind kind, const char* variable, const char* label, int width) {
    FormField f;
    f.kind = kind;
    f.variable = variable;
    f.label = text::vni(label);
    f.width = width;
    return f;
}

// A date box that shows today when it is entered blank.
FormField dayField(const ProgramHost& host, const char* variable, const char* label) {
    FormField f = leaveField(FormField::Kind::Date, variable, label, 0);
    // The variable's name is copied into the callback, which runs long after this function has
    // returned. A date already entered is left alone, and so is the box when dateIn gives no date.
    f.onEnter = [&host, name = std::string(variable)](CatalogForm& form) {
        if (auto date = form.dateIn(name); date && date->isBlank())
            form.showDate(name, host.context.clock.today());
    };
    return f;
}

}  // namespace

shell::forms::FormDescription nvNghiphepForm(const ProgramHost& host) {
    shell::forms::FormDescription description;
    description.keyVariable = "manv";
    description.keyOnEveryRefusal = true;
    FormField code = leaveField(FormField::Kind::Text, "manv", "Maõ nhaân vieân", 12);
    code.readOnly = true;
    FormField days = leaveField(FormField::Kind::Number, "songay", "Soá ngaøy", 0);
    days.picture = "999.9";
    // The offer replaces what the box held, a figure typed earlier included. When either date is
    // missing or there is no offer, the box stays as it was.
    days.onEnter = [](CatalogForm& form) {
        const auto from = form.dateIn("tungay");
        const auto to = form.dateIn("denngay");
        if (!from || !to) return;
        if (auto offered = offeredLeaveDays(*from, *to)) form.showNumber("songay", *offered);
    };
    FormField reason = leaveField(FormField::Kind::Lookup, "malydo", "Maõ lyù do",
                                  data::leaveLayout().field("malydo")->width);
    reason.upper = true;
    reason.lookup = [&host](const std::string& typed) { return lookUpLeaveReason(host, typed); };
    // Gives the name for a code straight from the data folder, without opening the reason list.
    reason.echo = [&host](const std::string& code) {
        return leaveReasonName(host.context.session.ddata1, code);
    };
    // The days come after both dates, since their offer is worked out from what those two boxes
    // hold.
    description.fields = {code,
                          dayField(host, "ngay", "Ngaøy"),
                          dayField(host, "tungay", "Töø ngaøy"),
                          dayField(host, "denngay", "Ñeán ngaøy"),
                          days,
                          reason};
    return description;
}

void nghiphep_NV(const ProgramHost& host, table::Table& employees) {
    // Without a current employee there is no code to find entries by, so nothing is opened.
    if (employees.eof() || employees.bof() || employees.count() == 0) return;
    auto place = shell::catalogPlace(host.context.session);
    if (!place) return (void)shell::tellFailure(host.context, place.status());
    auto opened = openLeaveEntries(*place, host.context.prompter, employees);
    if (!opened) return (void)shell::tellFailure(host.context, opened.status());
    shell::CatalogPattern& entries = **opened;
    entries.setProgramTitle(host.context.session.m_tenct);
    // The notes are selected by the code as read from the table; only the title trims it.
    const std::string manv = employees.getString("manv");
    showNotesOfEmployee(entries.table(), manv);
    // The fixed words are in TCVN3 and the employee's data in VNI, so each piece is turned into
    // screen text by itself before joining. A single conversion over the joined bytes would garble
    // part of the title.
    const QString title =
        tcvn3Text(text::tcvn3("NghØ phÐp nh©n viªn ")) + vniText(text::trimmed(manv)) +
        QStringLiteral(":  ") + vniText(text::trimmed(employees.getString("honv"))) +
        QStringLiteral(" ") + vniText(text::trimmed(employees.getString("tennv"))) +
        tcvn3Text(text::tcvn3("  (  F2 Thªm | F3 Söa | F8 Xãa )"));
    shell::forms::noteListOfRow(host, entries, nvNghiphepForm(host), title,
                                QStringLiteral("nghiphep_NV"));
}

void nv_nghiphep(const ProgramHost& host) {
    employeeListWithEnter(host, tcvn3Text(text::tcvn3("Danh môc nh©n viªn (Enter-NghØ phÐp NV)")),
                          QStringLiteral("nv_nghiphep"),
                          [&host](table::Table& employees) { nghiphep_NV(host, employees); });
}

}  // namespace quvel::payroll::forms
