/*
 * Turns voucher numbers between text and value, so that text order matches number order for
 * digit-only numbers of up to four digits.
 */
#include "vouchers/voucher_number.h"

#include <algorithm>

#include "platform/text/compare.h"

namespace quvel::vouchers {

namespace {

constexpr long kLastNumber = 9999;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Result<std::string> nextVoucherNumber(std::string_view current) {
    size_t at = 0;
    while (at < current.size() && current[at] == ' ') ++at;
    long value = 0;
    for (; at < current.size() && isDigit(current[at]); ++at) {
        value = value * 10 + (current[at] - '0');
        // Stops at the first value past the limit, so a long run of digits cannot overflow:
        // "123456" ends at 12345 and is refused below.
        if (value > kLastNumber) break;
    }
    if (value >= kLastNumber) return Status::error("no four-digit number after 9999");
    std::string next = std::to_string(value + 1);
    // The value is at most 9998 here, so the padding length cannot go negative: "0012" gives 13,
    // then "0013".
    return std::string(kNumberWidth - next.size(), '0') + next;
}

std::string storedVoucherNumber(std::string_view typed) {
    const std::string number = text::trimmed(typed);
    const bool digitsOnly = !number.empty() && std::all_of(number.begin(), number.end(), isDigit);
    if (digitsOnly && number.size() < kNumberWidth)
        return std::string(kNumberWidth - number.size(), '0') + number;
    return text::padRight(text::trimRight(typed), kNumberWidth);
}

}  // namespace quvel::vouchers
