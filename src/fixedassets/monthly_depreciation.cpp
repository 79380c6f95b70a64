#include "fixedassets/monthly_depreciation.h"

#include <algorithm>

#include "fixedassets/depreciation_messages.h"
#include "fixedassets/whole_ratio.h"
#include "platform/text/compare.h"

namespace quvel::fixedassets {

namespace {

using text::Decimal;
using Whole = __int128;

constexpr Whole kUnit = 1'000'000;  // millionths of text::Decimal
constexpr Whole kMonthsInYear = 12;
constexpr Whole kRateScale = 10'000;      // the rate's four decimals
constexpr Whole kCoefficientScale = 100;  // the coefficient's two decimals
constexpr Whole kPerCent = 100;

Decimal amountOf(Whole units) { return Decimal::fromMillionths(units * kUnit); }
Whole scaled(Decimal value, int decimals, Whole scale) {
    return value.rounded(decimals).millionths() / (kUnit / scale);
}

// The month of the depreciation year, counted in charged months: 0 its first, 11 its twelfth.
Whole monthOfYear(Whole charged) {
    const Whole month = charged % kMonthsInYear;
    return month < 0 ? month + kMonthsInYear : month;
}

// Whether a message of the rules shows in `pass`: the form always shows it; the check's first
// pass only for a file with a cost; the recomputing pass as `whenRecomputing` says.
bool shows(DepreciationPass pass, Whole cost, bool whenRecomputing) {
    switch (pass) {
        case DepreciationPass::Form: return true;
        case DepreciationPass::CheckFirst: return cost != 0;
        case DepreciationPass::CheckRecompute: return whenRecomputing;
    }
    return true;
}

// The file's fields as whole numbers, with what the methods share.
struct Figures {
    explicit Figures(const DepreciationInputs& file)
        : cost(whole(file.thanhtien)),
          costChange(whole(file.dc_ng)),
          accumulated(whole(file.hmlkktcq)),
          startOfYear(whole(file.hmlk_dn)),
          life(whole(file.sothangkh)),
          lifeChange(whole(file.dctgkh)),
          charged(whole(file.tgdakh)) {}

    // N: the years left including the current one.
    Whole yearsLeft() const {
        return wholeYears(life) + wholeYears(lifeChange) - charged / kMonthsInYear;
    }
    bool balancingMonth() const { return monthOfYear(charged) == kMonthsInYear - 1; }
    // What is left of the cost, the most a month may take.
    Whole left() const { return cost + costChange - accumulated; }

    Whole cost, costChange, accumulated, startOfYear, life, lifeChange, charged;
};

// The amount within its bounds: at most what is left of the cost, and below 0 only in the
// balancing month of a yearly scheme.
Decimal bounded(Whole amount, const Figures& f, bool balancing) {
    amount = std::min(amount, f.left());
    if (!balancing) amount = std::max<Whole>(amount, 0);
    return amountOf(amount);
}

// The twelfth month takes the year's amount less what its first eleven months charged.
Decimal yearlyMonth(Whole annual, const Figures& f) {
    if (f.balancingMonth()) return bounded(annual - (f.accumulated - f.startOfYear), f, true);
    return bounded(roundedRatio(annual, kMonthsInYear), f, false);
}

MonthlyDepreciation straightLine(const DepreciationInputs& file, Figures f,
                                 DepreciationPass pass) {
    MonthlyDepreciation result;
    const bool check = pass != DepreciationPass::Form;
    if (f.life == 0 && shows(pass, f.cost, false))
        result.messages.push_back(noLifeMessage(file.mahoso));
    if (check && monthOfYear(f.charged) == 0) {
        f.startOfYear = f.accumulated;
        result.hmlk_dn = amountOf(f.accumulated);
    }
    auto storedZero = [&] {
        result.khkn = Decimal();
        result.storedAtOnce = true;
        return result;
    };
    // The form takes a life of 0 by the month; the check by the year, with no years.
    const bool yearly = f.life % kMonthsInYear == 0 && (check || f.life != 0);
    if (yearly) {
        const Whole base = f.cost - f.startOfYear;
        const Whole years = f.yearsLeft();
        if (check && (base == 0 || years <= 0)) return storedZero();
        const Whole annual = years > 0 ? roundedRatio(base, years) : 0;
        result.khkn = yearlyMonth(annual, f);
        return result;
    }
    const Whole base = f.cost - f.accumulated;
    const Whole months = f.life + f.lifeChange - f.charged;
    if (check && (base == 0 || months <= 0)) return storedZero();
    result.khkn = bounded(months > 0 ? roundedRatio(base, months) : 0, f, false);
    return result;
}

MonthlyDepreciation decliningBalance(const DepreciationInputs& file, const Figures& f,
                                     DepreciationPass pass) {
    MonthlyDepreciation result;
    if (wholeYears(f.life) == 0 && shows(pass, f.cost, true))
        result.messages.push_back(noLifeMessage(file.mahoso));
    const Whole base = f.cost - f.startOfYear;
    const Whole years = f.yearsLeft();
    Whole annual = 0;
    if (years > 0) {
        const Whole straight = roundedRatio(base, years);
        const Whole declining =
            roundedRatio(base * scaled(file.tylekh, 4, kRateScale) *
                             scaled(file.hesodc, 2, kCoefficientScale),
                         kPerCent * kRateScale * kCoefficientScale);
        annual = std::max(straight, declining);
    }
    result.khkn = yearlyMonth(annual, f);
    return result;
}

MonthlyDepreciation byOutput(const DepreciationInputs& file, const Figures& f,
                             DepreciationPass pass) {
    MonthlyDepreciation result;
    const Whole design = whole(file.sanluongtk);
    const Whole achieved = whole(file.sanluonght);
    if (design == 0)
        result.messages.push_back(noDesignOutputMessage(file.mahoso));
    if (achieved == 0 && shows(pass, f.cost, true))
        result.messages.push_back(noOutputMessage(file.mahoso));
    if (design != 0)
        result.khkn = bounded(roundedRatio((f.cost + f.costChange) * achieved, design), f, false);
    else if (pass != DepreciationPass::Form)
        result.khkn = Decimal();
    return result;
}

}  // namespace

DepreciationMethod methodOf(std::string_view mappkh) {
    const std::string code = text::trimmed(mappkh);
    if (code == "01") return DepreciationMethod::StraightLine;
    if (code == "02") return DepreciationMethod::DecliningBalance;
    if (code == "03") return DepreciationMethod::ByOutput;
    return DepreciationMethod::Other;
}

MonthlyDepreciation monthlyDepreciation(const DepreciationInputs& file, DepreciationPass pass) {
    const Figures figures(file);
    switch (methodOf(file.mappkh)) {
        case DepreciationMethod::StraightLine: return straightLine(file, figures, pass);
        case DepreciationMethod::DecliningBalance: return decliningBalance(file, figures, pass);
        case DepreciationMethod::ByOutput: return byOutput(file, figures, pass);
        case DepreciationMethod::Other: break;
    }
    return {};
}

}  // namespace quvel::fixedassets
