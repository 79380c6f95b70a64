// What the dialogs of the books and trial balances share: the word a switch's box shows, the
// "C"/"K" switch field that shows it, and the currency switches shown after a foreign-currency
// account or customer.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/catalog/field_lookup.h"
#include "shell/dialogs/dialog_field.h"

namespace quvel::ledger {

// Whether a code (account or customer) is kept in foreign currency.
using ForeignCode = std::function<bool(std::string_view code)>;

// The word a switch's box shows: "Coù" for "C", "Khoâng" otherwise (VNI).
std::string switchWord(std::string_view flag);

// A "C"/"K" switch with its word in `wordBox`; the label is VNI.
shell::DialogField switchField(const char* name, std::string& value, const char* labelVni,
                               const char* wordBox);

// The currency switches bcnt1 and bcnt2 (their words in txtNT1, txtNT2) put at the end of
// `fields`: hidden when the dialog opens and shown, once a row is left, while `foreign` holds for
// `from` as it then stands (the from-account or from-customer deals in foreign currency).
// Requires: `from` outlives the fields (a member of the same values).
void addCurrencySwitches(std::vector<shell::DialogField>& fields, std::string& bcnt1,
                         std::string& bcnt2, const std::string& from, ForeignCode foreign);

}  // namespace quvel::ledger
