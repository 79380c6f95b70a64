// The older insurance deduction of a pay period: tru_bhxh_yt1 writes into the first pay line of
// each employee of a code range that carries the chosen period (makyluong) the combined social
// and health insurance deduction trubhxhyt, the employee's base salary times 6% (5% social, 1%
// health, one month) rounded half away from zero to a whole unit; tru_bhxh_yt2 sets it to 0.
// The other lines, the lines of other periods and every other field keep theirs; an employee
// without a line of the period is passed over. All lines are written in one staged step.
//
// The periods are the rows of KYLUONG, which no program edits: a new data folder holds 01 (the
// advance in the middle of the month) and 02 (the pay at its end). The dialogs Khoang_nv2 and
// Khoang_nv3 ask for the two employee codes (the payroll's employee code box, a blank box
// opening the list on the first employee) and for one of those periods.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/period.h"
#include "payroll/payroll_month.h"
#include "platform/base/status.h"
#include "platform/text/decimal.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// A row of KYLUONG: its code (stored bytes, 2) and name (stored bytes, trailing blanks off).
struct PayPeriod {
    std::string makyluong, tenkyluong;
};
// KYLUONG of the data folder in code order; none when the folder lacks it.
Result<std::vector<PayPeriod>> readPayPeriods(const std::filesystem::path& dataFolder);

// The values of both dialogs: the codes blank-padded to 12, the period to 2; btv true after
// "ChÊp nhËn" only. `periods` are the choices of the period box, given by the caller.
struct PeriodRangeValues {
    std::string manv1, manv2, makyluong1;
    bool btv = false;
    std::vector<PayPeriod> periods;
};
struct KhoangNv2 : PeriodRangeValues {};  // the deduction's
struct KhoangNv3 : PeriodRangeValues {};  // the clearing's

shell::DialogDescription describe(KhoangNv2& values, const shell::DialogPlace& place);
shell::DialogDescription describe(KhoangNv3& values, const shell::DialogPlace& place);

// The deduction of a base salary: lcb x 1 x (5 + 1) / 100, rounded to a whole unit.
text::Decimal periodDeduction(text::Decimal lcb);

// The writes of one run: for each employee of `month` from `manv1` to `manv2` (blank-padded and
// compared as text) in code order, the first of the employee's lines with the period
// `makyluong1` gets trubhxhyt, the employee's deduction or 0 when `clear`.
std::vector<PayLineWrite> periodDeductionWrites(const PayrollMonth& month, std::string_view manv1,
                                                std::string_view manv2,
                                                std::string_view makyluong1, bool clear,
                                                const std::function<void(long, std::string_view)>&
                                                    step = {});

// The programs.
Status tru_bhxh_yt1(const shell::ProgramHost& host);
Status tru_bhxh_yt2(const shell::ProgramHost& host);

}  // namespace quvel::payroll
