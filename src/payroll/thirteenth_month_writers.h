// The four programs that put the amounts of the last 13th-month run (the table luong13) into the
// working month's pay lines: luong13_d1 (the first instalment), luong13_d2 (the second),
// luong13_tc (both) into luong13 of LG, and thuongle (the holiday bonus) into pcdatdo. They
// differ only in the member of one table below: the field, the amount and the texts. Each walks
// the month's employees in code order and writes into every employee's first pay line the
// employee's amount, 0 for an employee luong13 does not hold; the other lines, and the lines
// whose code finds no employee, keep theirs. The totals are not touched: the recomputation adds
// the amounts in. After a question, all or nothing; headless, --answer answers it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "payroll/pay_recomputation.h"
#include "payroll/payroll_month.h"
#include "payroll/thirteenth_month.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// One writer.
struct ThirteenthMonthWriter {
    const char* program;
    const char* field;                // of LG
    text::Decimal PayLine::*current;  // the same field as the month's lines were read
    text::Decimal (*amount)(const ThirteenthMonthPay&);
    const char* alreadyMessage;  // the texts, as the program shows them (VNI source text)
    const char* progressLead;
    const char* closingNote;
};

// The four, in the order of their bars.
const std::vector<ThirteenthMonthWriter>& thirteenthMonthWriters();

// The amounts of luong13 by the trimmed employee code; of a code stored twice, the first row.
using ThirteenthMonthRows = std::map<std::string, ThirteenthMonthPay, std::less<>>;
// luong13 of the data folder; a failure naming it when it is missing or unreadable.
Result<ThirteenthMonthRows> readThirteenthMonthRows(const std::filesystem::path& dataFolder);

// The value a writer puts into one pay line.
struct FirstLineValue {
    size_t line = 0;  // index into the month's lines
    text::Decimal value;
};

// Every employee's first line (in code order) with the writer's amount of the employee, 0 when
// `rows` has none; `step` is told each employee.
std::vector<FirstLineValue> firstLineValues(const PayrollMonth& month,
                                            const ThirteenthMonthRows& rows,
                                            const ThirteenthMonthWriter& writer,
                                            const EmployeeStep& step = {});

// The program of `writer`.
Status writeThirteenthMonth(const shell::ProgramHost& host, const ThirteenthMonthWriter& writer);

}  // namespace quvel::payroll
