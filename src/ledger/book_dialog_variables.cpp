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

shell::DialogField currencySwitch(const char* name, std::string& value, const char* labelVni,
                                  const char* wordBox, std::function<bool()> foreign) {
    shell::DialogField field = switchField(name, value, labelVni, wordBox);
    field.shown = std::move(foreign);
    field.hiddenOnOpening = true;
    return field;
}

}  // namespace quvel::ledger
