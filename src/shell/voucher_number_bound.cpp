/*
 * Gives a typed voucher number the width of the stored one, so that the two can be compared.
 */
#include "shell/voucher_number_bound.h"

#include <algorithm>
#include <cstddef>

#include "platform/text/compare.h"

namespace quvel::shell {

namespace {
constexpr std::size_t kNumberWidth = 4;
}

std::string voucherNumberBound(std::string_view typed) {
    const std::string trimmed = text::trimmed(typed);
    const bool digits =
        !trimmed.empty() && trimmed.size() < kNumberWidth &&
        std::all_of(trimmed.begin(), trimmed.end(), [](char c) { return c >= '0' && c <= '9'; });
    // "12" becomes "0012"; a number already four digits long skips this branch.
    if (digits) return std::string(kNumberWidth - trimmed.size(), '0') + trimmed;
    // Pads the text as typed, not the trimmed copy, so leading blanks stay.
    return text::padRight(typed, kNumberWidth);
}

}  // namespace quvel::shell
