/*
 * Lets the user narrow the employee table by any mix of conditions and leaves the result as a
 * filter on that table. The dialog's code boxes search the very table that is to be filtered, so
 * the old filter goes before the dialog and the new one is set after it. The chosen values are
 * brought once to the form the fields store, and the rows are then compared as raw text. The
 * filter outlives the call, so it carries its own copy of the conditions.
 */
#include "payroll/employee_filter.h"

#include "data/payroll_tables.h"
#include "payroll/code_box_fields.h"
#include "shell/dialogs/dialog_service.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::payroll {

namespace {

// `field` must name a field of the employee layout, as its width is read through the pointer the
// layout returns.
int widthOf(const char* field) { return data::employeeLayout().field(field)->width; }

bool given(const std::string& value) { return !text::trimmed(value).empty(); }

// A value the dialog left, as the NV field of `field` stores it (blank-padded to its width).
std::string stored(const std::string& value, const char* field) {
    return text::padRight(value, widthOf(field));
}

}  // namespace

shell::DialogDescription describe(TrichLocNv& values, const shell::DialogPlace& place) {
    // The filter's code box: a blank box opens nothing, letters match in any case.
    const CodeBoxRule box{"manv", BlankBox::OpensNothing, LetterCase::Any};
    std::vector<shell::DialogField> fields;
    // The two code boxes share one rule and the caller's open table, so a lookup in either may
    // move that table's row and change its order.
    fields.push_back(employeeCodeDialogField("manv1", values.manv1, box, values.employees, place,
                                             text::vni("Töø maõ NV:"), "txtTennv1"));
    fields.push_back(employeeCodeDialogField("manv2", values.manv2, box, values.employees, place,
                                             text::vni("Ñeán maõ NV:"), "txtTennv2"));
    fields.push_back(shell::textField("ten1", values.ten1, widthOf("tennv"),
                                      text::vni("Teân nhaân veân:")));
    fields.push_back(
        shell::dateField("ngaysinh1", values.ngaysinh1, text::vni("Töø ngaøy sinh:"), text::Code::Vni));
    fields.push_back(departmentDialogField("mabophan1", values.mabophan1, 4, place,
                                           text::vni("Maõ boä phaän:"), "txtTenbophan"));
    fields.push_back(positionDialogField("machucvu1", values.machucvu1, 4, place,
                                         text::vni("Maõ chöùc vuï:"), "txtTenchucvu"));
    // The whole identity number, as wide as NV's cmnd.
    fields.push_back(shell::textField("cmnd1", values.cmnd1, widthOf("cmnd"), text::vni("Soá CMND:")));
    return shell::dialog("trich_loc_nv", std::move(fields));
}

table::RowPredicate employeeFilter(const TrichLocNv& values) {
    struct Condition {
        bool range;
        std::string first, last;
        bool byName;
        std::string name;
        bool byBirth;
        std::string born;
        bool byDepartment;
        std::string department;
        bool byPosition;
        std::string position;
        bool byIdentity;
        std::string identity;
    };
    // The values must follow the order of the members: `first` and `last` are both strings, and
    // swapping them would still compile but let no row through a range of two different codes.
    Condition c{given(values.manv1) && given(values.manv2),
                stored(values.manv1, "manv"),
                stored(values.manv2, "manv"),
                given(values.ten1),
                stored(values.ten1, "tennv"),
                !values.ngaysinh1.isBlank(),
                values.ngaysinh1.toStored(),
                given(values.mabophan1),
                text::trimRight(values.mabophan1),
                given(values.machucvu1),
                stored(values.machucvu1, "machucvu"),
                given(values.cmnd1),
                stored(values.cmnd1, "cmnd")};
    // The conditions are moved into the predicate because the table goes on using it after
    // trichloc has returned and the dialog's values are gone.
    return [c = std::move(c)](const table::RecordView& row) {
        const std::string_view code = row.raw("manv");
        // The range counts only when both ends are given; with one end alone it is ignored.
        // Without a range, rows with a blank code are dropped instead.
        if (c.range ? code < c.first || code > c.last : text::trimmed(code).empty()) return false;
        // Both sides are blank-padded to the field's width, so the whole name must agree, capitals
        // and small letters included: "Lan" does not find "Lan Anh".
        if (c.byName && row.raw("tennv") != c.name) return false;
        if (c.byBirth && row.raw("ngaysinh") != c.born) return false;
        // The department is compared with trailing blanks off on both sides, so the width of the
        // box need not be that of the field.
        if (c.byDepartment && text::trimRight(row.raw("mabophan")) != c.department) return false;
        if (c.byPosition && row.raw("machucvu") != c.position) return false;
        if (c.byIdentity && row.raw("cmnd") != c.identity) return false;
        return true;
    };
}

bool trichloc(const shell::ProgramHost& host, Employees& employees) {
    table::Table& nv = employees.employees();
    // An earlier filter would hide employees from the code boxes and their lists. It is not put
    // back, so a cancelled dialog leaves the table unfiltered.
    nv.setFilter({});
    TrichLocNv start;
    start.manv1 = start.manv2 = std::string(widthOf("manv"), ' ');
    start.ten1 = std::string(widthOf("tennv"), ' ');
    start.mabophan1 = start.machucvu1 = std::string(4, ' ');
    start.cmnd1 = std::string(widthOf("cmnd"), ' ');
    start.employees = &nv;
    const TrichLocNv chosen = host.dialogs.ask(start);
    // True means that no filter is in force on return, after a cancel or an empty result; false
    // means that the table is filtered and stands on its first match.
    if (!chosen.btv) return true;
    nv.setFilter(employeeFilter(chosen));
    // The count is taken with the new filter on. When nothing matches, the filter is removed again
    // and the table put on its last row, so the caller is not left with an empty view.
    if (nv.count() == 0) {
        host.context.prompter.ThongBao1(text::vni("Khoâng coù phieáu thoûa ñieàu kieän!"), 300,
                                        1000);
        nv.setFilter({});
        nv.goBottom();
        return true;
    }
    // The order comes before goTop, since the first row is the first of the order in force.
    if (nv.order() != "MANV") (void)nv.setOrder("MANV");
    nv.goTop();
    return false;
}

}  // namespace quvel::payroll
