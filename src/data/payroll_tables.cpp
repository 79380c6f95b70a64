#include "data/payroll_tables.h"

#include "data/field_builders.h"

namespace quvel::data {

namespace {

using namespace fields;

// Whole money units, as wide as the ledger's amounts: a new minimum wage of nine digits times a
// pay coefficient of up to 99.99 must fit the base salary.
table::FieldDef amount(std::string name) { return number(std::move(name), 15); }
// Day counts are entered as 99.9 (leave days as 99.99); all of them keep two decimals.
table::FieldDef days(std::string name) { return number(std::move(name), 5, 2); }

table::RecordLayout makeEmployees() {
    return {"NV",
            {
                text("manv", 12),
                text("honv", 25),
                text("tennv", 9),
                date("ngaysinh"),
                text("gioitinh", 3),  // "Nam" or "Nu"
                text("tthn", 1),
                text("cmnd", 10),
                text("diachitk", 60),
                text("diachitt", 60),
                text("dienthoai", 12),
                text("trinhdovh", 6),
                text("machucvu", 4),
                text("mabophan", 2),
                date("ngayvlv"),
                date("ngaytv"),
                text("lydo", 20),
                amount("luongtt"),
                number("hesoluong", 5, 2),
                amount("lcb"),
                amount("pcnl"),
                date("ngaydkhdld"),
                date("thoihanhd"),
                text("phainopbh", 1),
                text("sosobhxh", 10),
                text("sothebhyt", 16),
                text("noikcb", 15),
                text("sothenv", 20),     // the employee form takes up to 20 characters
                number("sothanglv", 4),  // shown as 999; the month roll adds one a month
                text("sotaikhoan", 15),
                text("httt", 2),
                number("songuoipt", 2),
                text("mst", 10),
            },
            {tag("MANV", {"manv"}), tag("MABOPHAN", {"mabophan"}), tag("MACHUCVU", {"machucvu"})}};
}

table::RecordLayout makePayLines() {
    return {
        "LG",
        {
            text("manv", 12),    amount("lcb"),      amount("pcnl"),         days("ngaychuan"),
            days("ngaycong"),    days("truphep"),    days("chinhsach"),      amount("luongnc"),
            amount("pcdoanhso"), amount("pcdatdo"),  text("xeploai", 5),     amount("pchqabc"),
            amount("luong13"),   amount("tongcong"), amount("trubhxh"),      amount("trubhyt"),
            amount("bhtn"),      amount("gtgcbt"),   number("songuoipt", 2), amount("gtgcpt"),
            amount("thuetncn"),  amount("tamung"),   amount("cuocdt"),       amount("thechan"),
            amount("trukhac"),   amount("conlanh"),  text("makyluong", 2),   amount("trubhxhyt"),
        },
        {tag("MANV", {"manv"})}};
}

}  // namespace

const table::RecordLayout& employeeLayout() {
    static const table::RecordLayout layout = makeEmployees();
    return layout;
}

const table::RecordLayout& payLineLayout() {
    static const table::RecordLayout layout = makePayLines();
    return layout;
}

const std::vector<const table::RecordLayout*>& payrollLayouts() {
    static const std::vector<const table::RecordLayout*> layouts{&employeeLayout(),
                                                                 &payLineLayout()};
    return layouts;
}

}  // namespace quvel::data
