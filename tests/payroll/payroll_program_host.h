// The payroll programs registered in process over a program root, as the menu runs them, with
// the working month of March 2024, for the tests of questions, progress, dialogs and the reports
// shown.
#pragma once

#include "payroll/payroll_programs.h"
#include "support/registered_programs.h"

namespace quvel::testing {

struct PayrollPrograms : RegisteredPrograms {
    explicit PayrollPrograms(const std::filesystem::path& root)
        : RegisteredPrograms(root, payroll::registerPayrollPrograms) {}
};

}  // namespace quvel::testing
