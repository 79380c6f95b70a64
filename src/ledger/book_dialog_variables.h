// What the three dialogs of the books share: their variables as the headless runner answers
// them (a one-character switch, a catalog code), and the word a switch's box shows.
#pragma once

#include <string>
#include <string_view>

#include "shell/catalog/field_lookup.h"
#include "shell/reports/range_variables.h"

namespace quvel::ledger {

// A "C"/"K" switch, or another short text such as the debt kind, of `width` characters.
shell::RangeVariable textVariable(const char* name, std::string& value, int width = 1);
// A code looked up in `catalog`, blank-padded to its key width.
shell::RangeVariable codeVariable(const char* name, std::string& value,
                                  const shell::LookupCatalog& catalog);

// The word a switch's box shows: "Coù" for "C", "Khoâng" otherwise (VNI).
std::string switchWord(std::string_view flag);

}  // namespace quvel::ledger
