// What the three dialogs of the books share: the shell's variable builders, by which the headless
// runner answers them, and the word a switch's box shows.
#pragma once

#include <string>
#include <string_view>

#include "shell/catalog/field_lookup.h"
#include "shell/reports/range_variables.h"

namespace quvel::ledger {

using shell::codeVariable;
using shell::textVariable;

// The word a switch's box shows: "Coù" for "C", "Khoâng" otherwise (VNI).
std::string switchWord(std::string_view flag);

}  // namespace quvel::ledger
