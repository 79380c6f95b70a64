// The payroll side of quvel-dataset demo --employees: the positions and departments the
// catalogs lack, then the month's employees (insured or not, with dependants, coefficients and
// minimum wages of their own, some with a notes row), each saved through the employee form's own
// save, with one or two pay lines each entered as the add form offers them and saved through its
// save. Every computed figure of a line is the formulas' offer, so the payroll check finds
// nothing. A fixed seed (and the month) makes every run the same.
#pragma once

#include <filesystem>

#include "data/period.h"
#include "platform/base/status.h"

namespace quvel::dataset {

inline constexpr int kMaxDemoEmployees = 9999;  // codes NV0001 to NV9999

struct DemoPayroll {
    int employees = 0;  // added to the month
    int lines = 0;      // pay lines added
    int notes = 0;      // notes rows added
};

// Adds `count` employees (1 <= count <= kMaxDemoEmployees) under the first free codes NVnnnn of
// the working month `period`, with their lines. Stops at the first refused save, naming it.
Result<DemoPayroll> writeDemoEmployees(const std::filesystem::path& dataFolder, data::Period period,
                                       int count);

}  // namespace quvel::dataset
