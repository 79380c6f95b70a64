#include "data/leave_tables.h"

#include "data/field_builders.h"
#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"

namespace quvel::data {

namespace {

using namespace fields;

table::RecordLayout makeReasons() {
    return {"LYDO", {text("malydo", 12), text("tenlydo", 40)}, {tag("MALYDO", {"malydo"})}};
}

table::RecordLayout makeLeave() {
    return {"NGHIPHEP",
            {
                text("manv", 12),
                date("ngay"),            // the leave-days report selects by this date
                number("songay", 5, 1),  // up to 999.9 days
                date("tungay"),
                date("denngay"),
                text("malydo", 12),
            },
            {tag("MANV", {"manv"}), tag("MALYDO", {"malydo"})}};
}

// One row per employee with leave in the report's range; the names keep NV's widths, the sum of
// days has room for any number of entries.
table::RecordLayout makeLeaveDays() {
    const table::RecordLayout& employees = employeeLayout();
    std::vector<table::FieldDef> fields{number("stt", 6)};
    for (const char* name : {"manv", "honv", "tennv", "ngaysinh", "gioitinh"})
        fields.push_back(*employees.field(name));
    fields.push_back(*positionLayout().field("tenchucvu"));
    fields.push_back(*departmentLayout().field("tenbophan"));
    fields.push_back(number("songay", 9, 1));
    fields.push_back(number("lcb_1ngay", 15));
    return {"BC10", std::move(fields), {}};
}

}  // namespace

const table::RecordLayout& leaveReasonLayout() {
    static const table::RecordLayout layout = makeReasons();
    return layout;
}

const table::RecordLayout& leaveLayout() {
    static const table::RecordLayout layout = makeLeave();
    return layout;
}

const table::RecordLayout& leaveDaysLayout() {
    static const table::RecordLayout layout = makeLeaveDays();
    return layout;
}

const std::vector<const table::RecordLayout*>& leaveLayouts() {
    static const std::vector<const table::RecordLayout*> layouts = {
        &leaveReasonLayout(), &leaveLayout(), &leaveDaysLayout()};
    return layouts;
}

}  // namespace quvel::data
