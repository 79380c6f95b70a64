#include "shell/print_words.h"

#include "platform/text/literal.h"
#include "platform/text/money_words.h"

namespace quvel::shell {

namespace {
constexpr size_t kFirstLineMax = 44;
constexpr size_t kCutFrom = 38;  // the first position (from 1) where a cut may fall
}  // namespace

AmountWords splitWords(const std::string& words) {
    if (words.size() <= kFirstLineMax) return {words, {}};
    for (size_t position = kCutFrom; position <= kFirstLineMax; ++position)
        if (words[position - 1] == ' ') return {words.substr(0, position), words.substr(position)};
    // No word of the amounts is that long; cut at the width all the same rather than overflow.
    return {words.substr(0, kFirstLineMax), words.substr(kFirstLineMax)};
}

AmountWords amountWords(text::Decimal amount) {
    static const std::string kCurrency = text::vni("ñoàng");
    return splitWords(text::tienchu(amount) + kCurrency);
}

}  // namespace quvel::shell
