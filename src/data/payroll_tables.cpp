#include "data/payroll_tables.h"

#include <initializer_list>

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

// The fields `names` of `from`, with its types and widths, in that order.
std::vector<table::FieldDef> copiedFields(const table::RecordLayout& from,
                                          std::initializer_list<const char*> names) {
    std::vector<table::FieldDef> out;
    for (const char* name : names) out.push_back(*from.field(name));
    return out;
}

void append(std::vector<table::FieldDef>& to, std::vector<table::FieldDef> more) {
    for (auto& field : more) to.push_back(std::move(field));
}

table::RecordLayout makePositions() {
    return {
        "CHUCVU", {text("machucvu", 4), text("tenchucvu", 30)}, {tag("MACHUCVU", {"machucvu"})}};
}

// One row per employee, shared by every month: the note, the photo and the particulars of the
// labour contract that NV lacks.
table::RecordLayout makeEmployeeNotes() {
    return {"GHICHU_NV",
            {
                text("manv", 12),
                memo("ghichu"),
                picture("photo"),
                text("nghenghiep", 30),
                text("sinhtai", 30),
                date("ngay_cmnd"),
                text("captai", 30),
                text("loaihdld", 30),
                date("tungay"),
                date("denngay"),
                text("chucdanh", 30),
                text("chucvu", 30),  // free text, not a position code
                text("congviec", 50),
            },
            {tag("MANV", {"manv"})}};
}

table::RecordLayout makePayrollCheck() {
    std::vector<table::FieldDef> fields{number("stt", 6)};
    append(fields, copiedFields(employeeLayout(), {"manv", "honv", "tennv"}));
    fields.push_back(text("ketqua", kPayrollFindingWidth));
    append(fields, copiedFields(employeeLayout(), {"cmnd", "mst"}));
    return {"KQKT_LUONG", std::move(fields), {}};
}

// The pay slip's one row, or one row per employee of a month pay sheet; the copied fields keep
// the widths of NV and LG.
table::RecordLayout makePayrollPrint() {
    std::vector<table::FieldDef> fields{number("stt", 6)};
    append(fields,
           copiedFields(employeeLayout(), {"manv", "honv", "tennv", "mabophan", "machucvu"}));
    append(fields, copiedFields(payLineLayout(),
                                {"lcb",       "pcnl",    "ngaychuan", "ngaycong",  "truphep",
                                 "chinhsach", "luongnc", "pcdoanhso", "pcdatdo",   "xeploai",
                                 "pchqabc",   "luong13", "tongcong",  "trubhxh",   "trubhyt",
                                 "thuetncn",  "tamung",  "cuocdt",    "thechan",   "trukhac",
                                 "conlanh",   "bhtn",    "gtgcbt",    "songuoipt", "gtgcpt"}));
    append(fields, copiedFields(employeeLayout(), {"httt", "sotaikhoan"}));
    fields.push_back(text("tieude", 20));  // the pay sheets' month title and MM/YYYY
    append(fields, copiedFields(employeeLayout(), {"cmnd", "mst"}));
    return {"ND1_LUONG", std::move(fields), {}};
}

// The employees of a range of months: NV's fields, found by code.
table::RecordLayout makeRangeEmployees() {
    const table::RecordLayout& month = employeeLayout();
    return {"NVTH", month.fields, {tag("MANV", {"manv"})}};
}

// A month's sums, or a whole range's, of many pay lines: whole units and day counts alike get
// fifteen digits, as the ledger's amounts do.
table::FieldDef summedDays(std::string name) { return number(std::move(name), 15, 2); }

// One row per month and employee with pay: the employee's codes and names, the sums of the
// month's pay lines, the month (MM/YYYY) and the count of months (1).
std::vector<table::FieldDef> monthSumFields() {
    std::vector<table::FieldDef> fields{number("stt", 6)};
    append(fields,
           copiedFields(employeeLayout(), {"manv", "honv", "tennv", "machucvu", "mabophan"}));
    for (const std::string& name : kSummedPayFields) {
        const bool isDays = payLineLayout().field(name)->decimals > 0;
        fields.push_back(isDays ? summedDays(name) : amount(name));
    }
    fields.push_back(text("thang", 7));
    fields.push_back(number("sothang_lv", 4));
    return fields;
}

table::RecordLayout makeMonthSums() {
    return {"LUONG_TH", monthSumFields(), {tag("MANV", {"manv"})}};
}

// The rows of the reports over a range: the history rows (months of service up to the row's
// month, and on an employee's last row the 13th-month figures) or the summary rows (the range's
// title, identity number and tax code).
table::RecordLayout makeRangePayRows() {
    std::vector<table::FieldDef> fields = monthSumFields();
    fields.push_back(number("sothang_lk", 5));
    fields.push_back(amount("luong13tb"));
    fields.push_back(number("heso", 5, 2));
    fields.push_back(amount("thuongle"));
    fields.push_back(amount("dot1"));
    fields.push_back(amount("dot2"));
    fields.push_back(text("tieude", 40));  // "Töø thaùng MM/YYYY->MM/YYYY"
    append(fields, copiedFields(employeeLayout(), {"cmnd", "mst"}));
    return {"LUONG_TH1", std::move(fields), {}};
}

// One row per employee whose 13th-month pay and holiday bonus a range gave.
table::RecordLayout makeThirteenthMonth() {
    std::vector<table::FieldDef> fields{number("stt", 6), text("thang", 7)};
    append(fields,
           copiedFields(employeeLayout(), {"manv", "honv", "tennv", "machucvu", "mabophan"}));
    fields.push_back(number("heso", 5, 2));
    fields.push_back(amount("luong13"));
    fields.push_back(amount("dot1"));
    fields.push_back(amount("dot2"));
    fields.push_back(amount("thuongle"));
    fields.push_back(amount("luong13tb"));
    fields.push_back(number("sothang_lk", 5));
    fields.push_back(number("sothang_lv", 4));
    return {"LUONG13", std::move(fields), {tag("MANV", {"manv"})}};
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

const table::RecordLayout& positionLayout() {
    static const table::RecordLayout layout = makePositions();
    return layout;
}

const table::RecordLayout& employeeNotesLayout() {
    static const table::RecordLayout layout = makeEmployeeNotes();
    return layout;
}

const table::RecordLayout& payrollCheckLayout() {
    static const table::RecordLayout layout = makePayrollCheck();
    return layout;
}

const table::RecordLayout& payrollPrintLayout() {
    static const table::RecordLayout layout = makePayrollPrint();
    return layout;
}

const table::RecordLayout& rangeEmployeesLayout() {
    static const table::RecordLayout layout = makeRangeEmployees();
    return layout;
}

const table::RecordLayout& monthPaySumsLayout() {
    static const table::RecordLayout layout = makeMonthSums();
    return layout;
}

const table::RecordLayout& rangePayRowsLayout() {
    static const table::RecordLayout layout = makeRangePayRows();
    return layout;
}

const table::RecordLayout& thirteenthMonthLayout() {
    static const table::RecordLayout layout = makeThirteenthMonth();
    return layout;
}

const std::vector<const table::RecordLayout*>& payrollLayouts() {
    static const std::vector<const table::RecordLayout*> layouts{
        &employeeLayout(),       &payLineLayout(),      &positionLayout(),
        &employeeNotesLayout(),  &payrollCheckLayout(), &payrollPrintLayout(),
        &rangeEmployeesLayout(), &monthPaySumsLayout(), &rangePayRowsLayout(),
        &thirteenthMonthLayout()};
    return layouts;
}

}  // namespace quvel::data
