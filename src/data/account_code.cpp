/*
 * Answers questions about account kinds and numbers by comparing bytes. The exact tests and the
 * account comparisons first cut trailing blanks through one helper, while the two prefix tests on
 * maxl need no cutting, since padding comes after the prefix.
 */
#include "data/account_code.h"

#include "platform/text/literal.h"

namespace quvel::data {

namespace {

std::string_view withoutTrailingBlanks(std::string_view text) {
    const size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace

const std::string& parentKind() {
    static const std::string kind = text::vni("Meï");
    return kind;
}

const std::string& leafKind() {
    static const std::string kind = text::vni("Con");
    return kind;
}

bool isParentKind(std::string_view maxl) { return maxl.starts_with(parentKind()); }

bool isLeafKind(std::string_view maxl) { return maxl.starts_with(leafKind()); }

bool isParentKindExactly(std::string_view maxl) {
    return withoutTrailingBlanks(maxl) == parentKind();
}

bool isLeafKindExactly(std::string_view maxl) { return withoutTrailingBlanks(maxl) == leafKind(); }

bool liesUnder(std::string_view account, std::string_view parent) {
    // "1311    " lies under "131     " because both lose their padding first; uncut, the parent's
    // blanks would have to match the account's last digits.
    return withoutTrailingBlanks(account).starts_with(withoutTrailingBlanks(parent));
}

bool isSameAccount(std::string_view account, std::string_view other) {
    return withoutTrailingBlanks(account) == withoutTrailingBlanks(other);
}

}  // namespace quvel::data
