// The month's depreciation by method: the worked examples, the points where the register form
// and the depreciation check differ, and the bounds every amount keeps (never past the cost, no
// charge from a used-up life, negative only in the balancing month), as one table of cases; then
// whole lives of files carried month by month, against sums the test works out itself.
#include "fixedassets/monthly_depreciation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/text/literal.h"

namespace quvel::fixedassets {
namespace {

using text::Decimal;

constexpr DepreciationPass Form = DepreciationPass::Form;
constexpr DepreciationPass First = DepreciationPass::CheckFirst;
constexpr DepreciationPass Again = DepreciationPass::CheckRecompute;

enum Message { NoLife, NoDesignOutput, NoOutput };

std::string messageText(Message message) {
    const std::string file = text::vni("Hoà sô taøi saûn soá :") + "0007";
    switch (message) {
        case NoLife: return file + text::vni(" chöa coù thôøi gian khaáu hao!");
        case NoDesignOutput: return file + text::vni(" chöa coù saûn löôïng thieát keá! ");
        case NoOutput: return file + text::vni(" chöa coù saûn löôïng hoaøn thaønh! ");
    }
    return {};
}

// The fields the rules read, in whole units; the rate and coefficient as text.
struct File {
    const char* mappkh = "01";
    long long C = 0, G = 0, H = 0, Hy = 0, L = 0, dL = 0, T = 0;
    const char* R = "0";
    const char* K = "0";
    long long Qd = 0, Qm = 0;

    DepreciationInputs inputs() const {
        return {"0007", mappkh, C, G, H, Hy, L, dL, T, *Decimal::parse(R), *Decimal::parse(K),
                Qd, Qm};
    }
};

struct Case {
    const char* name;
    DepreciationPass pass;
    File file;
    std::optional<long long> khkn = std::nullopt;  // none: the amount in place stays
    std::optional<long long> hmlk_dn = std::nullopt;  // the check's start-of-year store
    bool storedAtOnce = false;
    std::vector<Message> messages = {};
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const char* passName(DepreciationPass pass) {
    switch (pass) {
        case Form: return "Form";
        case First: return "CheckFirst";
        case Again: return "CheckRecompute";
    }
    return "";
}

constexpr long long kCost = 100'000'000;

// clang-format off
const std::vector<Case>& cases() {
    static const std::vector<Case> table{
        // Straight line, yearly: 100,000,000 over 36 months.
        {"YearlyFirstMonth", Form, {.C = kCost, .L = 36}, 2'777'778},
        {"YearlyEleventhMonth", Form, {.C = kCost, .H = 10 * 2'777'778, .L = 36, .T = 10}, 2'777'778},
        {"YearlyBalancingMonth", Form, {.C = kCost, .H = 11 * 2'777'778, .L = 36, .T = 11}, 2'777'775},
        {"YearlySecondYear", Form, {.C = kCost, .H = 33'333'333, .Hy = 33'333'333, .L = 36, .T = 12},
         2'777'778},
        {"YearlySecondYearChecked", First,
         {.C = kCost, .H = 33'333'333, .Hy = 33'333'333, .L = 36, .T = 12}, 2'777'778, 33'333'333},
        {"YearlyEvenAmounts", Form, {.C = 120'000'000, .L = 60}, 2'000'000},
        {"YearlyEvenBalancing", Form, {.C = 120'000'000, .H = 22'000'000, .L = 60, .T = 11}, 2'000'000},
        // A life change of -6 months takes a year off the years left; one of -5 does not.
        {"LifeChangeMinusSix", Form, {.C = kCost, .L = 36, .dL = -6}, 4'166'667},
        {"LifeChangeMinusFive", Form, {.C = kCost, .L = 36, .dL = -5}, 2'777'778},
        // Straight line, monthly: the remaining cost over the remaining months.
        {"MonthlyScheme", Form, {.C = 10'000'000, .H = 3'000'000, .L = 30, .T = 10}, 350'000},
        {"MonthlySchemeChecked", Again, {.C = 10'000'000, .H = 3'000'000, .L = 30, .T = 10}, 350'000},
        // Declining balance: 100,000,000 over 60 months at 20 per cent, coefficient 2.
        {"DecliningFirstMonth", Form, {.mappkh = "02", .C = kCost, .L = 60, .R = "20", .K = "2"},
         3'333'333},
        {"DecliningBalancingMonth", Form,
         {.mappkh = "02", .C = kCost, .H = 36'666'663, .L = 60, .T = 11, .R = "20", .K = "2"},
         3'333'337},
        {"DecliningSecondYear", Form,
         {.mappkh = "02", .C = kCost, .H = 40'000'000, .Hy = 40'000'000, .L = 60, .T = 12,
          .R = "20", .K = "2"}, 2'000'000},
        {"DecliningThirdYear", Form,
         {.mappkh = "02", .C = kCost, .H = 64'000'000, .Hy = 64'000'000, .L = 60, .T = 24,
          .R = "20", .K = "2"}, 1'200'000},
        {"DecliningFourthYearTakesStraightLine", Form,
         {.mappkh = "02", .C = kCost, .H = 78'400'000, .Hy = 78'400'000, .L = 60, .T = 36,
          .R = "20", .K = "2"}, 900'000},
        {"DecliningFifthYear", First,
         {.mappkh = "02", .C = kCost, .H = 89'200'000, .Hy = 89'200'000, .L = 60, .T = 48,
          .R = "20", .K = "2"}, 900'000},
        // By output.
        {"Output", Form, {.mappkh = "03", .C = 50'000'000, .Qd = 100'000, .Qm = 2'500}, 1'250'000},
        {"OutputWithCostChange", Again,
         {.mappkh = "03", .C = 50'000'000, .G = 10'000'000, .Qd = 100'000, .Qm = 2'500}, 1'500'000},
        {"OutputNoneThisMonth", Form, {.mappkh = "03", .C = 50'000'000, .Qd = 100'000}, 0,
         std::nullopt, false, {NoOutput}},
        // Other methods leave the amount in place.
        {"OtherMethod", Form, {.mappkh = "04", .C = kCost, .L = 36}, std::nullopt},
        {"OtherMethodChecked", First, {.mappkh = "  ", .C = kCost, .L = 36}, std::nullopt},

        // Where the form and the check differ. A life of 0: the form goes by the month
        // (M = dL - T), the check by the year with no years (N = A - D).
        {"NoLifeForm", Form, {.C = 12'000'000, .dL = 10}, 1'200'000, std::nullopt, false, {NoLife}},
        {"NoLifeCheck", First, {.C = 12'000'000, .dL = 10}, 1'000'000, 0, false, {NoLife}},
        {"NoLifeRecomputed", Again, {.C = 12'000'000, .dL = 10}, 1'000'000, 0},
        {"NoLifeNoCostForm", Form, {.dL = 10}, 0, std::nullopt, false, {NoLife}},
        {"NoLifeNoCostCheck", First, {.dL = 10}, 0, 0, true},
        // At the start of a depreciation year the form uses the stored start-of-year value; the
        // check first stores the accumulated depreciation there and uses that.
        {"StaleStartOfYearForm", Form, {.C = kCost, .H = 33'333'333, .L = 36, .T = 12}, 4'166'667},
        {"StaleStartOfYearCheck", First, {.C = kCost, .H = 33'333'333, .L = 36, .T = 12}, 2'777'778,
         33'333'333},
        // A zero base: the formulas in the form, 0 stored at once by the check.
        {"ZeroBaseForm", Form, {.C = kCost, .H = kCost, .Hy = kCost, .L = 36, .T = 30}, 0},
        {"ZeroBaseCheck", First, {.C = kCost, .H = kCost, .Hy = kCost, .L = 36, .T = 30}, 0,
         std::nullopt, true},
        {"ZeroMonthlyBaseCheck", Again, {.C = 9'000'000, .H = 9'000'000, .L = 30, .T = 20}, 0,
         std::nullopt, true},
        // No years left: the form's balancing month still gives back the year's charge; the
        // check stores 0 at once.
        {"UsedUpBalancingForm", Form,
         {.C = kCost, .H = 95'000'000, .Hy = 90'000'000, .L = 24, .T = 35}, -5'000'000},
        {"UsedUpBalancingCheck", First,
         {.C = kCost, .H = 95'000'000, .Hy = 90'000'000, .L = 24, .T = 35}, 0, std::nullopt, true},
        {"UsedUpForm", Form, {.C = kCost, .H = kCost, .Hy = kCost, .L = 36, .T = 40}, 0},
        {"UsedUpNothingChargedThisYear", Form,
         {.C = kCost, .H = kCost, .Hy = kCost, .L = 36, .T = 47}, 0},
        // The declining balance's message on a life under half a year.
        {"DecliningNoLifeForm", Form, {.mappkh = "02", .L = 5}, 0, std::nullopt, false, {NoLife}},
        {"DecliningNoLifeFirstNoCost", First, {.mappkh = "02", .L = 5}, 0},
        {"DecliningNoLifeFirst", First, {.mappkh = "02", .C = 10, .L = 5}, 0, std::nullopt, false,
         {NoLife}},
        {"DecliningNoLifeRecomputed", Again, {.mappkh = "02", .L = 5}, 0, std::nullopt, false,
         {NoLife}},
        // By output without a design output: the form keeps the amount, the check gives 0; its
        // message shows in every pass, the one on no output as the life's message does.
        {"NoDesignOutputForm", Form, {.mappkh = "03", .C = 50'000'000, .Qm = 2'500}, std::nullopt,
         std::nullopt, false, {NoDesignOutput}},
        {"NoDesignOutputCheck", First, {.mappkh = "03", .C = 50'000'000, .Qm = 2'500}, 0,
         std::nullopt, false, {NoDesignOutput}},
        {"NoDesignOutputNoCost", First, {.mappkh = "03"}, 0, std::nullopt, false,
         {NoDesignOutput}},
        {"NoDesignOutputRecomputed", Again, {.mappkh = "03"}, 0, std::nullopt, false,
         {NoDesignOutput, NoOutput}},
        {"NoOutputFormNoCost", Form, {.mappkh = "03", .Qd = 100'000}, 0, std::nullopt, false,
         {NoOutput}},
        {"NoOutputFirst", First, {.mappkh = "03", .C = 50'000'000, .Qd = 100'000}, 0, std::nullopt,
         false, {NoOutput}},

        // Never past the cost: at most thanhtien + dc_ng - hmlkktcq, by every method.
        {"OutputCappedByWhatIsLeft", Form,
         {.mappkh = "03", .C = 50'000'000, .H = 49'000'000, .Qd = 100'000, .Qm = 2'500},
         1'000'000},
        {"OutputCappedWithCostChange", First,
         {.mappkh = "03", .C = 50'000'000, .G = 10'000'000, .H = 59'500'000, .Qd = 100'000,
          .Qm = 2'500}, 500'000},
        {"OutputFullyDepreciated", Again,
         {.mappkh = "03", .C = 50'000'000, .H = 50'000'000, .Qd = 100'000, .Qm = 2'500}, 0},
        {"YearlyCappedByLoweredCost", Form, {.C = kCost, .G = -99'000'000, .L = 36}, 1'000'000},
        {"DecliningCappedByLoweredCost", First,
         {.mappkh = "02", .C = kCost, .G = -98'000'000, .L = 60, .R = "20", .K = "2"}, 2'000'000},
        {"MonthlyCappedByLoweredCost", Form,
         {.C = 10'000'000, .G = -9'900'000, .H = 3'000'000, .L = 30, .T = 10}, 0},
        // A divisor below 0 gives 0, never a negative charge.
        {"YearsLeftBelowZeroForm", Form,
         {.C = kCost, .H = 50'000'000, .Hy = 50'000'000, .L = 12, .T = 30}, 0},
        {"YearsLeftBelowZeroCheck", First,
         {.C = kCost, .H = 50'000'000, .Hy = 50'000'000, .L = 12, .T = 30}, 0, std::nullopt, true},
        {"DecliningYearsLeftBelowZero", Form,
         {.mappkh = "02", .C = kCost, .H = 50'000'000, .Hy = 50'000'000, .L = 12, .T = 30,
          .R = "100", .K = "1.5"}, 0},
        {"MonthsLeftBelowZeroForm", Form, {.C = 10'000'000, .H = 9'000'000, .L = 30, .T = 35}, 0},
        {"MonthsLeftBelowZeroCheck", Again, {.C = 10'000'000, .H = 9'000'000, .L = 30, .T = 35}, 0,
         std::nullopt, true},
        // Only the balancing month may be negative.
        {"NegativeBaseOutsideBalancing", Form,
         {.C = 10'000'000, .H = 12'000'000, .Hy = 12'000'000, .L = 36, .T = 13}, 0},
        {"NegativeOutputOutsideBalancing", Form,
         {.mappkh = "03", .C = 50'000'000, .Qd = 100'000, .Qm = -2'500}, 0},
        {"BalancingMonthGivesBack", Form, {.C = 36'000'000, .H = 36'000'000, .L = 36, .T = 11},
         -24'000'000},
    };
    return table;
}
// clang-format on

class MonthlyDepreciationCase : public ::testing::TestWithParam<Case> {};

TEST_P(MonthlyDepreciationCase, GivesTheAmountStoresAndMessages) {
    const Case& c = GetParam();
    const MonthlyDepreciation got = monthlyDepreciation(c.file.inputs(), c.pass);
    ASSERT_EQ(got.khkn.has_value(), c.khkn.has_value());
    if (c.khkn) {
        EXPECT_EQ(*got.khkn, Decimal(*c.khkn)) << got.khkn->toFixed(0);
    }
    ASSERT_EQ(got.hmlk_dn.has_value(), c.hmlk_dn.has_value());
    if (c.hmlk_dn) {
        EXPECT_EQ(*got.hmlk_dn, Decimal(*c.hmlk_dn));
    }
    EXPECT_EQ(got.storedAtOnce, c.storedAtOnce);
    std::vector<std::string> messages;
    for (Message m : c.messages) messages.push_back(messageText(m));
    EXPECT_EQ(got.messages, messages);
}

INSTANTIATE_TEST_SUITE_P(Rules, MonthlyDepreciationCase, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// One file carried through `months` months as the month roll carries a file without disposals:
// the month's amount joins the accumulated depreciation, a month with an amount counts as
// charged, and a new depreciation year starts from the accumulated depreciation. The check's
// start-of-year store is taken as the check makes it. Gives each month's amount.
std::vector<long long> monthlyCharges(File file, DepreciationPass pass, int months) {
    std::vector<long long> charges;
    for (int month = 0; month < months; ++month) {
        const MonthlyDepreciation got = monthlyDepreciation(file.inputs(), pass);
        if (got.hmlk_dn) file.Hy = got.hmlk_dn->wholePart();
        const long long charge = got.khkn ? got.khkn->wholePart() : 0;
        charges.push_back(charge);
        file.H += charge;
        if (charge != 0) ++file.T;
        if (file.T % 12 == 0) file.Hy = file.H;
    }
    return charges;
}

long long sum(const std::vector<long long>& charges, size_t from, size_t count) {
    long long total = 0;
    for (size_t i = from; i < from + count && i < charges.size(); ++i) total += charges[i];
    return total;
}

// Every month within the cost: nothing negative, the accumulated depreciation never above the
// cost; and from `fullAt` on, the whole cost charged and nothing more.
void expectWithinCost(const std::vector<long long>& charges, long long cost, size_t fullAt) {
    long long accumulated = 0;
    for (size_t i = 0; i < charges.size(); ++i) {
        EXPECT_GE(charges[i], 0) << "month " << i;
        accumulated += charges[i];
        EXPECT_LE(accumulated, cost) << "month " << i;
        if (i + 1 >= fullAt) {
            EXPECT_EQ(accumulated, cost) << "month " << i;
        }
    }
}

class Lifetime : public ::testing::TestWithParam<DepreciationPass> {};

TEST_P(Lifetime, StraightLineOverThirtySixMonthsBalancesEachYearAndStopsAtTheCost) {
    const auto charges = monthlyCharges({.C = kCost, .L = 36}, GetParam(), 48);
    for (size_t i = 0; i < 11; ++i) EXPECT_EQ(charges[i], 2'777'778) << i;
    EXPECT_EQ(charges[11], 2'777'775);
    EXPECT_EQ(charges[12], 2'777'778);
    // The second year's amount is the rest over the two years left, rounded half up.
    EXPECT_EQ(sum(charges, 12, 12), (kCost - 33'333'333 + 1) / 2);
    expectWithinCost(charges, kCost, 36);
}

TEST_P(Lifetime, ACostThatDividesEvenlyStandsAtItsShareAfterEachMonth) {
    constexpr long long kEven = 36'000'000;
    const auto charges = monthlyCharges({.C = kEven, .L = 36}, GetParam(), 40);
    for (size_t k = 1; k <= 36; ++k) EXPECT_EQ(sum(charges, 0, k), k * kEven / 36) << k;
    expectWithinCost(charges, kEven, 36);
}

TEST_P(Lifetime, DecliningBalanceOverSixtyMonthsChargesTheYearsOfItsExample) {
    const auto charges =
        monthlyCharges({.mappkh = "02", .C = kCost, .L = 60, .R = "20", .K = "2"}, GetParam(), 66);
    const long long years[] = {40'000'000, 24'000'000, 14'400'000, 10'800'000, 10'800'000};
    for (size_t year = 0; year < 5; ++year) EXPECT_EQ(sum(charges, year * 12, 12), years[year]);
    expectWithinCost(charges, kCost, 60);
}

TEST_P(Lifetime, ByOutputStopsAtTheCost) {
    constexpr long long kMachine = 50'000'000;
    const auto charges = monthlyCharges(
        {.mappkh = "03", .C = kMachine, .Qd = 100'000, .Qm = 3'000}, GetParam(), 40);
    for (size_t i = 0; i < 33; ++i) EXPECT_EQ(charges[i], 1'500'000) << i;
    EXPECT_EQ(charges[33], kMachine - 33 * 1'500'000);  // the last part of the cost
    expectWithinCost(charges, kMachine, 34);
}

TEST_P(Lifetime, MonthlySchemeSpreadsTheRestOverTheMonthsLeft) {
    constexpr long long kTool = 10'000'000;
    const auto charges = monthlyCharges({.C = kTool, .L = 30}, GetParam(), 36);
    for (size_t i = 0; i < 30; ++i) {
        const long long rest = kTool - sum(charges, 0, i);
        const long long monthsLeft = 30 - static_cast<long long>(i);
        EXPECT_EQ(charges[i], (2 * rest + monthsLeft) / (2 * monthsLeft)) << i;
    }
    expectWithinCost(charges, kTool, 30);
}

INSTANTIATE_TEST_SUITE_P(Passes, Lifetime, ::testing::Values(Form, First, Again),
                         [](const auto& info) { return std::string(passName(info.param)); });

TEST(DepreciationMethod, KnowsTheThreeCodes) {
    EXPECT_EQ(methodOf("01"), DepreciationMethod::StraightLine);
    EXPECT_EQ(methodOf("02"), DepreciationMethod::DecliningBalance);
    EXPECT_EQ(methodOf("03"), DepreciationMethod::ByOutput);
    for (const char* code : {"", "  ", "1", "04", "10", "3"})
        EXPECT_EQ(methodOf(code), DepreciationMethod::Other) << code;
}

}  // namespace
}  // namespace quvel::fixedassets
