// The insurance percentages of the settings table, read once for a run of the pay formulas.
#pragma once

#include <filesystem>

#include "payroll/pay_formulas.h"
#include "platform/base/status.h"

namespace quvel::payroll {

// BienChung's trubhxh, trubhyt and trubhtn from the settings table of `dataFolder`; an error
// naming the file when it cannot be opened or has no row.
Result<InsuranceRates> readInsuranceRates(const std::filesystem::path& dataFolder);

}  // namespace quvel::payroll
