// The depreciation check over the month's asset register: every file's stored amount (khkn)
// against what the depreciation rules give from its stored fields, by the check's passes. The
// register is read once into memory; nothing here writes a table or shows anything.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "fixedassets/monthly_depreciation.h"
#include "platform/base/status.h"
#include "platform/table/table.h"

namespace quvel::fixedassets {

// One register row as the check reads it.
struct CheckedFile {
    uint32_t recno = 0;
    std::string matscd, tentscd, dvt;
    text::Decimal soluong;
    text::Decimal khkn;  // the stored amount
    DepreciationInputs inputs;
};

// The register's rows in file-number order, blank-numbered rows included.
Result<std::vector<CheckedFile>> readRegister(table::Table& assetRegister);

// What the rules give a file that differs from what is stored.
struct DepreciationFinding {
    size_t file = 0;  // index into the files
    text::Decimal khdung;
    std::optional<text::Decimal> hmlk_dn;  // a start-of-year value to store with the amount
};

// Called for each file before it is worked out (step from 1), then with the rules' result.
using CheckStep = std::function<void(long step, const CheckedFile&, const MonthlyDepreciation&)>;

// Every file whose stored amount differs from the rules' in `pass`, in the files' order. A file
// of a method outside the three is never a finding; a start-of-year value alone is not either.
std::vector<DepreciationFinding> checkDepreciation(const std::vector<CheckedFile>& files,
                                                   DepreciationPass pass,
                                                   const CheckStep& step = {});

// What the recompute stores into one file: the amount and the start-of-year value the rules
// give, where they differ from what is stored.
struct DepreciationStore {
    size_t file = 0;
    std::optional<text::Decimal> khkn;
    std::optional<text::Decimal> hmlk_dn;
};

std::vector<DepreciationStore> recomputeDepreciation(const std::vector<CheckedFile>& files,
                                                     const CheckStep& step = {});

}  // namespace quvel::fixedassets
