// The working month's payroll tables as the check and the recomputation read them: every
// employee of NV and every pay line of LG, in code order, each line joined to the employee row
// its code finds; the codes of the position and department catalogs; and the one all-or-nothing
// write of fields into listed pay lines that the tax rewrite and the recomputation make. Read once into memory, each table closed again at once.
#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "ledger/row_write.h"
#include "payroll/pay_formulas.h"
#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::payroll {

// One row of NV; texts keep their stored bytes, trailing blanks off.
struct CheckedEmployee {
    std::string manv, honv, tennv;
    text::Decimal lcb, pcnl, songuoipt;
    std::string phainopbh, machucvu, mabophan, httt, sotaikhoan, cmnd, mst;
};

// One pay line of LG and the employee row its code finds (none: -1).
struct CheckedLine {
    uint32_t recno = 0;
    std::string manv;       // stored bytes, trailing blanks off
    std::string makyluong;  // the pay period, the same
    PayLine values;
    int employee = -1;
};

// Employees in code order; pay lines in code order, the lines of one code in the order they
// were entered.
struct PayrollMonth {
    std::vector<CheckedEmployee> employees;
    std::vector<CheckedLine> lines;
    // The employee row of a line, or one whose values all read as zero and blank.
    const CheckedEmployee& employeeOf(const CheckedLine& line) const;
};

// The month's NV and LG files.
struct PayrollFiles {
    std::filesystem::path employees, payLines;
};
PayrollFiles payrollFiles(const std::filesystem::path& dataFolder, data::Period month);

// Reads NV and LG through their tag MANV. Codes are unique in NV; where one was stored twice,
// a line joins the first row, as the tag finds it.
Result<PayrollMonth> readPayrollMonth(table::Table& employees, table::Table& payLines);
// The same over the files, each opened for reading and closed again.
Result<PayrollMonth> readPayrollMonth(const PayrollFiles& files);

// Fields written into one pay line, found by its physical row number.
struct PayLineWrite {
    uint32_t recno = 0;
    ledger::RowWrite fields;
};
// Writes every one of `writes` into LG (`payLinesFile`) through a staged copy named
// `stagingName`: all of them, or, on any failure, none.
Status writePayLines(const std::filesystem::path& payLinesFile, std::string_view stagingName,
                     const std::vector<PayLineWrite>& writes);

struct CatalogCodes {
    std::set<std::string> positions;    // chucvu
    std::set<std::string> departments;  // BOPHAN
};
// The codes of chucvu and BOPHAN, trailing blanks off; a catalog the folder lacks has none.
Result<CatalogCodes> readCatalogCodes(const std::filesystem::path& dataFolder);

}  // namespace quvel::payroll
