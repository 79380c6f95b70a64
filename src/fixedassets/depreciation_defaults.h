// The defaults that the register form works out when the user enters the yearly rate or the
// declining-balance coefficient, from the life plus the month's life change in whole years
// (rounded half away from zero): the rate 100 / years to four decimals (60 months 20.0000,
// 36 months 33.3333, 84 months 14.2857) and, for method "02" only, the coefficient 1.5 up to four
// years, 2.0 for five or six, 2.5 from seven.
#pragma once

#include <optional>
#include <string>

#include "fixedassets/monthly_depreciation.h"
#include "platform/text/decimal.h"

namespace quvel::fixedassets {

struct RateDefault {
    // None when the life rounds to no whole year (under six months): the rate keeps its value,
    // and `message` says so.
    std::optional<text::Decimal> tylekh;
    std::string message;  // VNI; empty with a rate
};

RateDefault defaultRate(const DepreciationInputs& file);

// None for a method other than "02": the coefficient keeps its value.
std::optional<text::Decimal> defaultCoefficient(const DepreciationInputs& file);

}  // namespace quvel::fixedassets
