/*
 * Reads a month's employees and pay lines, and the catalog codes, into memory for the payroll
 * programs, and writes changed pay lines back. While reading, each line is tied to its employee by
 * an index, and its record number is kept, which is how a later write finds the row again. Codes
 * lose their trailing blanks on the way in, so they can be compared directly. The first failure
 * ends a read, and the caller gets no partly filled result.
 */
#include "payroll/payroll_month.h"

#include <memory>
#include <unordered_map>

#include "data/fixed_asset_tables.h"
#include "data/payroll_tables.h"
#include "payroll/pay_line_row.h"
#include "platform/text/compare.h"
#include "shell/staged_rewrite.h"

namespace quvel::payroll {

namespace {

namespace fs = std::filesystem;

// Takes off the blanks that pad the field; those in front stay. The lookups by code rely on both
// sides having gone through the same trimming.
std::string field(const table::Table& t, std::string_view name) {
    return text::trimRight(t.getString(name));
}

// To be called while the table is still on the faulty row, as the message takes the record number
// and the field status from it.
Status rowFault(const table::Table& t) {
    return Status::error(t.path().string() + ": row " + std::to_string(t.recno()) + ": " +
                         t.fieldStatus().message());
}

Result<std::unique_ptr<table::Table>> openForReading(const fs::path& file,
                                                    const table::RecordLayout& layout) {
    return table::Table::open(file, &layout, table::OpenMode::ReadOnly);
}

// The codes of a catalog file; none when the folder lacks it.
Status readCodes(const fs::path& dataFolder, const table::RecordLayout& layout,
                 std::string_view codeField, std::set<std::string>& codes) {
    // A missing catalog counts as an empty one, not as a failure; a check against it then finds no
    // code at all.
    if (!table::tableExists(dataFolder, layout.stem + ".DBF")) return Status::ok();
    auto opened = openForReading(table::resolveTableFile(dataFolder, layout.stem + ".DBF"), layout);
    if (!opened) return opened.status();
    table::Table& catalog = **opened;
    // A code stored more than once ends up in the set once.
    for (catalog.goTop(); !catalog.eof(); catalog.skip())
        codes.insert(text::trimRight(catalog.getString(codeField)));
    return catalog.close();
}

}  // namespace

const CheckedEmployee& PayrollMonth::employeeOf(const CheckedLine& line) const {
    // Static, so that the reference returned for a line without an employee stays valid. Otherwise
    // the reference leads into `employees` and lasts as long as that vector is left as it is.
    static const CheckedEmployee kNone;
    return line.employee < 0 ? kNone : employees[static_cast<size_t>(line.employee)];
}

Result<PayrollMonth> readPayrollMonth(table::Table& employees, table::Table& payLines) {
    PayrollMonth month;
    // The order decides the order of the month's employees and lines, and so of the findings
    // listed from them. Both tables are left in this order and at their end.
    if (Status s = employees.setOrder("MANV"); !s) return s;
    if (Status s = payLines.setOrder("MANV"); !s) return s;
    month.employees.reserve(employees.count());
    for (employees.goTop(); !employees.eof(); employees.skip()) {
        const table::Table& t = employees;
        CheckedEmployee e;
        e.manv = field(t, "manv");
        e.honv = field(t, "honv");
        e.tennv = field(t, "tennv");
        e.lcb = t.getNumber("lcb");
        e.pcnl = t.getNumber("pcnl");
        e.songuoipt = t.getNumber("songuoipt");
        e.phainopbh = field(t, "phainopbh");
        e.machucvu = field(t, "machucvu");
        e.mabophan = field(t, "mabophan");
        e.httt = field(t, "httt");
        e.sotaikhoan = field(t, "sotaikhoan");
        e.cmnd = field(t, "cmnd");
        e.mst = field(t, "mst");
        // Asked once, after the row's last field, and before the row is kept: one unreadable field
        // fails the whole month.
        if (!t.fieldStatus()) return rowFault(t);
        month.employees.push_back(std::move(e));
    }
    // Codes are unique in NV; where a code was stored twice, the tag finds the first row.
    std::unordered_map<std::string, int> byCode;
    // emplace leaves an existing key alone: with NV01 at places 0 and 1, its lines are tied to
    // place 0. Places are stored instead of pointers, so they still hold when the month is moved
    // to the caller.
    for (size_t i = 0; i < month.employees.size(); ++i)
        byCode.emplace(month.employees[i].manv, static_cast<int>(i));
    month.lines.reserve(payLines.count());
    for (payLines.goTop(); !payLines.eof(); payLines.skip()) {
        const table::Table& t = payLines;
        CheckedLine line;
        line.recno = t.recno();
        line.manv = field(t, "manv");
        line.makyluong = field(t, "makyluong");
        line.values = readPayLine(t);
        if (!t.fieldStatus()) return rowFault(t);
        // With no match line.employee keeps its starting value; a negative one is what employeeOf
        // answers with the blank employee.
        if (const auto found = byCode.find(line.manv); found != byCode.end())
            line.employee = found->second;
        month.lines.push_back(std::move(line));
    }
    return month;
}


Result<PayrollMonth> readPayrollMonth(const PayrollFiles& files) {
    auto employees = openForReading(files.employees, data::employeeLayout());
    if (!employees) return employees.status();
    auto payLines = openForReading(files.payLines, data::payLineLayout());
    if (!payLines) return payLines.status();
    auto month = readPayrollMonth(**employees, **payLines);
    if (!month) return month;
    // Both files are closed before the month is handed over, so the caller can open them again for
    // writing; a failed close fails the read.
    if (Status closed = (*employees)->close(); !closed) return closed;
    if (Status closed = (*payLines)->close(); !closed) return closed;
    return month;
}

PayrollFiles payrollFiles(const fs::path& dataFolder, data::Period month) {
    return {data::periodFile(dataFolder, "NV", month), data::periodFile(dataFolder, "LG", month)};
}

Status writePayLines(const fs::path& payLinesFile, std::string_view stagingName,
                     const std::vector<PayLineWrite>& writes) {
    auto payLines =
        table::Table::open(payLinesFile, &data::payLineLayout(), table::OpenMode::ReadWrite);
    if (!payLines) return payLines.status();
    // The changes are made on a copy that rewriteStaged hands in. They are applied in the order
    // given, so of two writes to the same field of one row the later one counts, and the first
    // failure ends the work.
    return shell::rewriteStaged(
        **payLines, data::payLineLayout(), stagingName, [&](table::Table& copy) {
            for (const PayLineWrite& write : writes) {
                // write.recno must come from a reading of this file as it now stands, since
                // nothing here compares the row's code.
                if (Status found = shell::goToStagedRow(copy, write.recno); !found) return found;
                if (Status written = write.fields.writeTo(copy); !written) return written;
            }
            return Status::ok();
        });
}

Result<CatalogCodes> readCatalogCodes(const fs::path& dataFolder) {
    CatalogCodes codes;
    // If either catalog fails, the codes already gathered are dropped with the local result.
    if (Status s = readCodes(dataFolder, data::positionLayout(), "machucvu", codes.positions); !s)
        return s;
    if (Status s = readCodes(dataFolder, data::departmentLayout(), "mabophan", codes.departments);
        !s)
        return s;
    return codes;
}

}  // namespace quvel::payroll
