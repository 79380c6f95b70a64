#include "fixedassets/depreciation_defaults.h"

#include "fixedassets/depreciation_messages.h"
#include "fixedassets/whole_ratio.h"

namespace quvel::fixedassets {

namespace {

constexpr __int128 kRateUnits = 1'000'000;  // 100 per cent in ten-thousandths
constexpr __int128 kMillionthsPerRateUnit = 100;

__int128 lifeInYears(const DepreciationInputs& file) {
    return wholeYears(whole(file.sothangkh) + whole(file.dctgkh));
}

}  // namespace

RateDefault defaultRate(const DepreciationInputs& file) {
    const __int128 years = lifeInYears(file);
    // A life of -6 months or less has no more of a rate than one of under six.
    if (years <= 0) return {std::nullopt, shortLifeMessage(file.mahoso)};
    return {text::Decimal::fromMillionths(roundedRatio(kRateUnits, years) * kMillionthsPerRateUnit),
            {}};
}

std::optional<text::Decimal> defaultCoefficient(const DepreciationInputs& file) {
    if (methodOf(file.mappkh) != DepreciationMethod::DecliningBalance) return std::nullopt;
    const __int128 years = lifeInYears(file);
    if (years <= 4) return *text::Decimal::parse("1.5");
    if (years <= 6) return text::Decimal(2);
    return *text::Decimal::parse("2.5");
}

}  // namespace quvel::fixedassets
