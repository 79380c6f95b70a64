// The month's depreciation of a file that the month roll carries into the next month, by the
// check's rules on the carried figures, so that a file fully depreciated or wholly disposed of
// is not charged again. The roll shows none of the rules' messages. The program, the headless
// runner and the tests hand this function to the roll (shell::ProgramHost::carriedDepreciation).
#pragma once

#include <optional>

#include "platform/text/decimal.h"
#include "shell/carried_depreciation.h"

namespace quvel::fixedassets {

// The carried file's khkn; none for a method code other than the three (its amount stays).
std::optional<text::Decimal> rolledDepreciation(const shell::CarriedAsset& file);

}  // namespace quvel::fixedassets
