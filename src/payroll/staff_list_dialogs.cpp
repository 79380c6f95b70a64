/*
 * Turns the values structs of the staff list dialogs into descriptions the dialog service can
 * show. The overload of describe is chosen by the type of the struct, and the fields are tied to
 * its members, so the struct must outlive its description. The date dialogs look nothing up and
 * ignore the place; the employee code dialogs share codeRow.
 */
#include "payroll/staff_list_dialogs.h"

#include "payroll/code_box_fields.h"
#include "platform/text/literal.h"

namespace quvel::payroll {

namespace {

const CodeBoxRule kRangeBox{"manv", BlankBox::OpensOnFirst, LetterCase::Capitals};

// Makes one code box with the names box beside it. The field keeps the address of names, so that
// string must not move or go away while the dialog is in use.
shell::DialogField codeRow(const char* name, std::string& code, std::string& names,
                           std::string label, const char* nameBox, table::Table* employees,
                           const shell::DialogPlace& place) {
    shell::DialogField field = employeeCodeDialogField(name, code, kRangeBox, employees, place,
                                                       std::move(label), nameBox);
    field.catalog.nameField = "tennv";  // the headless runner's name, where no list opens
    field.shownName = &names;
    return field;
}

}  // namespace

shell::DialogDescription describe(KhoangNgay2& values, const shell::DialogPlace&) {
    return shell::dialog("khoang_ngay2", {shell::dateField("ngay1", values.ngay1,
                                                           text::vni("Ñeán ngaøy"),
                                                           text::Code::Vni)});
}

shell::DialogDescription describe(KhoangNgay2Period& values, const shell::DialogPlace&) {
    return shell::dialog(
        "khoang_ngay2",
        {shell::dateField("ngay1", values.ngay1, text::vni("Töø ngaøy"), text::Code::Vni),
         shell::dateField("ngay2", values.ngay2, text::vni("Ñeán ngaøy"), text::Code::Vni)});
}

shell::DialogDescription describe(KhoangNv4& values, const shell::DialogPlace& place) {
    return shell::dialog(
        "khoang_nv4",
        {codeRow("manv1", values.manv1, values.tennv1, text::vni("Töø maõ nhaân vieân"),
                 "txtTennv1", values.employees, place),
         codeRow("manv2", values.manv2, values.tennv2, text::vni("Ñeán maõ nhaân vieân"),
                 "txtTennv2", values.employees, place)});
}

// Bc4 derives from KhoangNv4, so without this overload it would be described by the one above and
// appear as khoang_nv4.
shell::DialogDescription describe(Bc4& values, const shell::DialogPlace& place) {
    shell::DialogDescription description = shell::dialog(
        "bc4", {codeRow("manv1", values.manv1, values.tennv1, text::tcvn3("Tõ m· nh©n viªn:"),
                        "txtTennv1", values.employees, place),
                codeRow("manv2", values.manv2, values.tennv2, text::tcvn3("§Õn m· nh©n viªn:"),
                        "txtTennv2", values.employees, place)});
    // These labels are stored in TCVN3, while those of khoang_nv4 are in VNI, so the encoding is
    // set on each field after codeRow has built it. Read in the wrong encoding, the accented
    // letters would come out as other characters.
    for (shell::DialogField& field : description.fields) field.labelCode = text::Code::Tcvn3;
    description.caption = "Chon thong so";
    return description;
}

}  // namespace quvel::payroll
