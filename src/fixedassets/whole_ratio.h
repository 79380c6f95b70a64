// Exact whole-number quotients for the depreciation rules: every division of the rules is
// rounded once, half away from zero, from the exact quotient of whole numbers (a quotient of
// decimals rounded to six places first could round a second time the wrong way).
#pragma once

#include "platform/text/decimal.h"

namespace quvel::fixedassets {

// numerator / denominator rounded half away from zero to a whole number.
// Requires: denominator != 0.
__int128 roundedRatio(__int128 numerator, __int128 denominator);

// The whole part of a value that the register holds without decimals (amounts, months, output).
__int128 whole(text::Decimal value);

// A count of months in whole years, rounded half away from zero: 18 -> 2, -6 -> -1, -5 -> 0.
__int128 wholeYears(__int128 months);

}  // namespace quvel::fixedassets
