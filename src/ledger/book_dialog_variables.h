// What the dialogs of the books and trial balances share: the shell's variable builders, by which
// the headless runner answers those not yet described, the word a switch's box shows and the
// "C"/"K" switch field that shows it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_field.h"
#include "shell/reports/range_variables.h"

namespace quvel::ledger {

using shell::codeVariable;
using shell::textVariable;

// The word a switch's box shows: "Coù" for "C", "Khoâng" otherwise (VNI).
std::string switchWord(std::string_view flag);

// A "C"/"K" switch with its word in `wordBox`; the label is VNI.
shell::DialogField switchField(const char* name, std::string& value, const char* labelVni,
                               const char* wordBox);

// A currency switch (bcnt1, bcnt2): a switch hidden when the dialog opens and shown, once a row
// is left, while `foreign` holds (the from-account or from-customer deals in foreign currency).
shell::DialogField currencySwitch(const char* name, std::string& value, const char* labelVni,
                                  const char* wordBox, std::function<bool()> foreign);

}  // namespace quvel::ledger
