/*
 * Divides in 128-bit integers, rounding on magnitudes and restoring the sign at the end, so no
 * decimal fraction is formed.
 */
#include "fixedassets/whole_ratio.h"

namespace quvel::fixedassets {

namespace {

constexpr __int128 kUnit = 1'000'000;  // millionths of text::Decimal
constexpr __int128 kMonthsInYear = 12;

}  // namespace

__int128 roundedRatio(__int128 numerator, __int128 denominator) {
    const bool negative = (numerator < 0) != (denominator < 0);
    const __int128 n = numerator < 0 ? -numerator : numerator;
    const __int128 d = denominator < 0 ? -denominator : denominator;
    __int128 quotient = n / d;
    // For -18 / 12 the magnitudes give 1 remainder 6; 6 * 2 reaches 12, so the result is -2.
    if ((n % d) * 2 >= d) ++quotient;
    return negative ? -quotient : quotient;
}

// Integer division drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
__int128 whole(text::Decimal value) { return value.millionths() / kUnit; }

__int128 wholeYears(__int128 months) { return roundedRatio(months, kMonthsInYear); }

}  // namespace quvel::fixedassets
