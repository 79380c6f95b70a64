#include "shell/print_words.h"

#include "platform/text/literal.h"
#include "platform/text/money_words.h"

namespace quvel::shell {

AmountWords splitWords(const std::string& words, WordCut cut) {
    if (words.size() <= cut.last) return {words, {}};
    for (size_t position = cut.from; position <= cut.last; ++position)
        if (words[position - 1] == ' ') return {words.substr(0, position), words.substr(position)};
    // No word of the amounts is that long; cut at the width all the same rather than overflow.
    return {words.substr(0, cut.last), words.substr(cut.last)};
}

AmountWords amountWords(text::Decimal amount, WordCut cut) {
    static const std::string kCurrency = text::vni("ñoàng");
    return splitWords(text::tienchu(amount) + kCurrency, cut);
}

}  // namespace quvel::shell
