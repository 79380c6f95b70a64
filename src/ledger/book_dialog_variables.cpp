#include "ledger/book_dialog_variables.h"

#include "platform/text/compare.h"
#include "platform/text/literal.h"

namespace quvel::ledger {

std::string switchWord(std::string_view flag) {
    return text::trimmed(flag) == "C" ? text::vni("Coù") : text::vni("Khoâng");
}

}  // namespace quvel::ledger
