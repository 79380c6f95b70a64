// sua_luong_tt, the minimum-wage change: the dialog Khoang_nv1 takes a range of employee codes
// and the new minimum wage; every employee of the working month's NV in the range whose own
// minimum wage is not 0 takes the new one, and its base salary becomes the new wage times its
// salary coefficient, rounded half away from zero to a whole unit. Employees with a minimum wage
// of 0 and those outside the range keep theirs; pay lines are not touched. Written all or
// nothing; a cancelled dialog, a blank bound or a wage of 0 changes nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/base/status.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"
#include "shell/dialogs/dialog_description.h"
#include "shell/program_host.h"

namespace quvel::payroll {

// Khoang_nv1: the codes as the boxes leave them, the names shown beside them, the new wage as
// typed in the box of picture 999,999,999; btv true after "ChÊp nhËn" only.
struct KhoangNv1 {
    std::string manv1, manv2;
    std::string tennv1, tennv2;
    std::string luong_moi;
    bool btv = false;
    // The month's NV, open in code order, which the code boxes look up; null: opened per lookup.
    table::Table* employees = nullptr;
};
shell::DialogDescription describe(KhoangNv1& values, const shell::DialogPlace& place);

// The new wage as typed; a box that holds no whole amount of up to nine digits is refused.
Result<text::Decimal> typedMinimumWage(const std::string& typed);

// One employee's new values.
struct MinimumWageChange {
    uint32_t recno = 0;
    text::Decimal luongtt, lcb;
};

// The changes for the employees of NV (`employees`, walked in code order) from `manv1` to `manv2`
// inclusive (codes compared trimmed of trailing blanks), `step` told each one visited.
Result<std::vector<MinimumWageChange>> minimumWageChanges(
    table::Table& employees, const std::string& manv1, const std::string& manv2,
    text::Decimal wage, const std::function<void(const std::string& code)>& step = {});

// The program.
Status sua_luong_tt(const shell::ProgramHost& host);

}  // namespace quvel::payroll
