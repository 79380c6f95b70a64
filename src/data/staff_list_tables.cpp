/*
 * Composes the work tables of the staff lists from the fields of the employee, position and
 * department layouts. Two shared field lists, insuredFields and activeFields, serve as the base of
 * five tables, which use them as they are or append their own fields; the employee files table is
 * put together separately. The accessors build each layout once and keep it for the life of the
 * program.
 */
#include "data/staff_list_tables.h"

#include <initializer_list>

#include "data/field_builders.h"
#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"

namespace quvel::data {

namespace {

using namespace fields;

// The fields `names` of NV, with its types and widths, appended in that order.
void fromEmployees(std::vector<table::FieldDef>& to, std::initializer_list<const char*> names) {
    // Each name must exist in the employee layout, because the result of field() is dereferenced
    // without a test. The definition is copied, so a width changed in NV carries over to these
    // tables.
    for (const char* name : names) to.push_back(*employeeLayout().field(name));
}

void catalogNames(std::vector<table::FieldDef>& to) {
    to.push_back(*positionLayout().field("tenchucvu"));
    to.push_back(*departmentLayout().field("tenbophan"));
}

// The base of BC1 and BC14; a field added here appears in both, and in BC14 ahead of the contract
// fields.
std::vector<table::FieldDef> insuredFields() {
    std::vector<table::FieldDef> fields{number("stt", 6)};
    fromEmployees(fields, {"manv", "honv", "tennv", "ngaysinh", "gioitinh", "lcb"});
    catalogNames(fields);
    return fields;
}

// Differs from insuredFields in one place: diachitk stands where lcb does there. Three tables
// start from this list, so a change here reaches all of them.
std::vector<table::FieldDef> activeFields() {
    std::vector<table::FieldDef> fields{number("stt", 6)};
    fromEmployees(fields, {"manv", "honv", "tennv", "ngaysinh", "gioitinh", "diachitk"});
    catalogNames(fields);
    return fields;
}

table::RecordLayout makeEndingContracts() {
    std::vector<table::FieldDef> fields = insuredFields();
    fromEmployees(fields, {"ngaydkhdld", "thoihanhd"});
    return {"BC14", std::move(fields), {}};
}

table::RecordLayout makeEmployeeFiles() {
    std::vector<table::FieldDef> fields;
    fromEmployees(fields, {"manv", "honv", "tennv", "ngaysinh"});
    catalogNames(fields);
    // The note and photo are defined here and not copied from NV, which splits the employee's
    // fields into two groups around them.
    fields.push_back(memo("ghichu"));
    fields.push_back(picture("photo"));
    fromEmployees(fields, {"sothenv", "diachitt", "dienthoai", "ngayvlv", "diachitk"});
    return {"HOSO_NV", std::move(fields), {}};
}

table::RecordLayout makeSalaryChanges() {
    std::vector<table::FieldDef> fields = activeFields();
    // The old and new amounts need names of their own, so lcb can't be copied whole; taking its
    // type, width and decimals lets both hold whatever NV's lcb holds.
    const table::FieldDef& lcb = *employeeLayout().field("lcb");
    fields.push_back({"lcbcu", lcb.type, lcb.width, lcb.decimals});
    fields.push_back({"lcbmoi", lcb.type, lcb.width, lcb.decimals});
    fields.push_back(text("tang_giam", 5));
    return {"TANG_GIAM_LCB", std::move(fields), {}};
}

table::RecordLayout makeJoinersLeavers() {
    std::vector<table::FieldDef> fields = activeFields();
    // The shared list has no lcb, so adding it here doesn't make a duplicate field.
    fromEmployees(fields, {"lcb", "lydo"});
    fields.push_back(text("tang_giam", 5));
    return {"TANG_GIAM_NV", std::move(fields), {}};
}

}  // namespace

const table::RecordLayout& insuredListLayout() {
    static const table::RecordLayout layout{"BC1", insuredFields(), {}};
    return layout;
}

const table::RecordLayout& endingContractsLayout() {
    static const table::RecordLayout layout = makeEndingContracts();
    return layout;
}

const table::RecordLayout& activeStaffLayout() {
    static const table::RecordLayout layout{"DS_NV_HIENTAI", activeFields(), {}};
    return layout;
}

const table::RecordLayout& employeeFilesLayout() {
    static const table::RecordLayout layout = makeEmployeeFiles();
    return layout;
}

const table::RecordLayout& salaryChangesLayout() {
    static const table::RecordLayout layout = makeSalaryChanges();
    return layout;
}

const table::RecordLayout& joinersLeaversLayout() {
    static const table::RecordLayout layout = makeJoinersLeavers();
    return layout;
}

const std::vector<const table::RecordLayout*>& staffListLayouts() {
    // Filling the list calls all six accessors and so builds every layout. The pointers stay good
    // because each one leads to a static object.
    static const std::vector<const table::RecordLayout*> layouts = {
        &insuredListLayout(),   &endingContractsLayout(), &activeStaffLayout(),
        &employeeFilesLayout(), &salaryChangesLayout(),   &joinersLeaversLayout()};
    return layouts;
}

}  // namespace quvel::data
