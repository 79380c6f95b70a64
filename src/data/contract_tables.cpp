/*
 * Builds the contract data and pay-period layouts and lists both for callers that handle them
 * together. The contract data layout takes part of its fields from the employee and settings
 * layouts, so its first use also calls for those two. Each layout is built once, on first use, and
 * lives in a function-local static, which is why the list can hold plain pointers.
 */
#include "data/contract_tables.h"

#include "data/field_builders.h"
#include "data/payroll_tables.h"
#include "data/settings_table.h"

namespace quvel::data {

namespace {

using namespace fields;

// An amount written out in full with its thousands points: fifteen characters hold twelve
// digits, more than a base salary or an allowance reaches.
constexpr int kContractAmountWidth = 15;

// Returns a copy of the field definition, so width and type follow the source table when that
// changes. `name` must be a field of `from`, because the lookup's result is dereferenced directly.
table::FieldDef copied(const table::RecordLayout& from, const char* name) {
    return *from.field(name);
}

table::RecordLayout makeContractData() {
    const table::RecordLayout& nv = employeeLayout();
    const table::RecordLayout& settings = settingsLayout();
    // The employee's address already takes the name diachi in this layout, so the company's
    // address is renamed. The change is made on a copy and leaves the settings layout untouched.
    table::FieldDef diachicty = copied(settings, "diachi");
    diachicty.name = "diachicty";
    return {"DULIEU_INHD",
            {
                copied(nv, "manv"),
                copied(nv, "honv"),
                copied(nv, "tennv"),
                text("ngay1", 2),
                text("ngay2", 2),
                text("ngay3", 4),
                text("sinhtai", 30),
                text("nghenghiep", 30),
                text("diachi", 60),
                copied(nv, "cmnd"),
                text("ngaycap", 10),
                text("captai", 30),
                text("loaihdld", 30),
                text("tungay", 10),
                text("denngay", 10),
                text("chucdanh", 30),
                text("chucvu", 30),
                text("congviec", 50),
                text("lcb", kContractAmountWidth),
                number("heso", 5, 2),
                text("pcnl", kContractAmountWidth),
                copied(settings, "tencongty"),
                diachicty,
                copied(settings, "giamdoc"),
            },
            {}};
}

table::RecordLayout makePayPeriods() {
    return {"KYLUONG",
            {text("makyluong", 2), text("tenkyluong", 40)},
            {tag("MAKYLUONG", {"makyluong"})}};
}

}  // namespace

const table::RecordLayout& contractDataLayout() {
    static const table::RecordLayout layout = makeContractData();
    return layout;
}

const table::RecordLayout& payPeriodLayout() {
    static const table::RecordLayout layout = makePayPeriods();
    return layout;
}

const std::vector<const table::RecordLayout*>& contractLayouts() {
    // Taking the addresses calls both accessors, so the first call here builds any layout not yet
    // built. A new layout has to be added by hand to be reached through this list.
    static const std::vector<const table::RecordLayout*> layouts{&contractDataLayout(),
                                                                 &payPeriodLayout()};
    return layouts;
}

}  // namespace quvel::data
