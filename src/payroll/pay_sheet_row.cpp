/*
 * Builds one print row as named values, without writing to a table itself. The fields are added in
 * stages: those the slip and the sheets share, the pay fields when there is a pay line, the fields
 * of both sheets, and last those of the department sheet.
 */
#include "payroll/pay_sheet_row.h"

#include "data/payroll_tables.h"
#include "ledger/row_write.h"
#include "platform/table/row_value.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::payroll {

namespace {

// Taken from the first pay line by every kind.
constexpr const char* kPayFields[] = {
    "lcb",     "pcnl",     "ngaychuan", "ngaycong", "truphep", "chinhsach", "luongnc",
    "pcdoanhso", "pcdatdo", "xeploai",  "pchqabc",  "luong13", "tongcong",  "trubhxh",
    "trubhyt", "thuetncn", "tamung",    "cuocdt",   "thechan", "trukhac",   "conlanh"};
// Taken from the first pay line by the pay sheets only.
constexpr const char* kSheetPayFields[] = {"bhtn", "gtgcbt", "songuoipt", "gtgcpt"};

// A number goes over as its value, so a blank stored amount prints as 0.
void copy(ledger::RowWrite& row, const table::RowValues& from, const char* field) {
    // The type comes from the print table's layout, not from the source row's, so each field
    // passed here must be a column of that layout.
    if (data::payrollPrintLayout().field(field)->type == table::FieldType::Numeric)
        row.number(field, table::numberValue(from, field));
    else
        row.text(field, table::storedValue(from, field));
}

}  // namespace

table::RowValues payrollPrintRow(PrintRowKind kind, const PrintRowSource& source, long stt,
                                 std::string_view tieude) {
    const table::RowValues& nv = source.employee;
    const bool sheet = kind != PrintRowKind::Slip;
    ledger::RowWrite row;
    if (sheet) row.number("stt", stt);
    copy(row, nv, "manv");
    row.text("honv", text::trimmed(table::storedValue(nv, "honv")));
    row.text("tennv", text::trimmed(table::storedValue(nv, "tennv")));
    copy(row, nv, "mabophan");
    copy(row, nv, "machucvu");
    // Without a pay line neither list of pay fields is copied, but a sheet still gets its other
    // fields below.
    if (source.firstLine) {
        for (const char* field : kPayFields) copy(row, *source.firstLine, field);
        if (sheet)
            for (const char* field : kSheetPayFields) copy(row, *source.firstLine, field);
    }
    // The slip ends here: a field added below this line reaches the sheets only, one added above
    // it outside a sheet test reaches the slip too.
    if (!sheet) return row.values();
    copy(row, nv, "httt");
    copy(row, nv, "sotaikhoan");
    row.text("tieude", tieude);
    if (kind == PrintRowKind::DepartmentSheet) {
        copy(row, nv, "cmnd");
        copy(row, nv, "mst");
    }
    return row.values();
}

// Only blanks are removed: "03 " and "2024" give 03/2024, while a month given as "3" stays 3/2024.
std::string paySheetTitle(std::string_view thang, std::string_view nam) {
    return text::vni("Thaùng ") + text::trimmed(thang) + "/" + text::trimmed(nam);
}

}  // namespace quvel::payroll
