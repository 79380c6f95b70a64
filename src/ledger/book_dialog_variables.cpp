/*
 * Builds the "C"/"K" switch fields of the book dialogs and ties the two currency switches to the
 * account or customer typed in the from-field.
 */
#include "ledger/book_dialog_variables.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

std::string switchWord(std::string_view flag) {
    return text::trimmed(flag) == "C" ? text::vni("Coù") : text::vni("Khoâng");
}

shell::DialogField switchField(const char* name, std::string& value, const char* labelVni,
                               const char* wordBox) {
    return shell::choiceField(name, value, {"C", "K"}, switchWord, wordBox, text::vni(labelVni),
                              text::Code::Vni);
}

void addCurrencySwitches(std::vector<shell::DialogField>& fields, std::string& bcnt1,
                         std::string& bcnt2, const std::string& from, ForeignCode foreign) {
    // `from` is captured by reference so that each call tests its current text, while the
    // predicate is moved in because the closure outlives this call. Both fields receive a copy of
    // the closure.
    const auto shownFor = [&from, foreign = std::move(foreign)] { return foreign(from); };
    for (shell::DialogField field :
         {switchField("bcnt1", bcnt1, "Baùo caùo ngoaïi teä:", "txtNT1"),
          switchField("bcnt2", bcnt2, "Baùo caùo noäi teä:", "txtNT2")}) {
        field.shown = shownFor;
        field.hiddenOnOpening = true;
        fields.push_back(std::move(field));
    }
}

}  // namespace quvel::ledger
