// The payroll tables of the benchmarks' stock month (bench::kStockMonth): employees written into
// its NV and pay lines into its LG, and the plain pay line most of them carry.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ledger/row_write.h"
#include "platform/table/table.h"
#include "platform/text/decimal.h"

namespace quvel::bench {

// The employee code of number `i`: "NV000042".
std::string employeeCode(int i);

// An uninsured line of 26 days worked of 26 at 5,000,000, grade A: gross 5,000,000, tax
// 250,000, net pay `conlanh` (4,750,000 when right).
ledger::RowWrite plainPayLine(const std::string& manv, text::Decimal conlanh);

// Appends the rows to the month's NV and LG; aborts when a table refuses them.
void writePayMonth(const std::filesystem::path& dataFolder,
                   const std::vector<table::RowValues>& employees,
                   const std::vector<table::RowValues>& lines);

}  // namespace quvel::bench
