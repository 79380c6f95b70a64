// The closing run's rule table, one case per rule and branch, each over its own account totals,
// and the closing plan on the examples of the month-end closing: the reduction posted before the
// revenue, the result transfer on a profit, on a loss and on a balanced result, and a second
// result pair that finds the result already balanced.
#include "closing/closing_rules.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "closing/closing_plan.h"

namespace quvel::closing {
namespace {

using text::Decimal;

// The parse result is dereferenced unchecked, so digits must spell a valid decimal, with a leading
// minus where the amount is negative, as in "-30".
Decimal money(const char* digits) { return *Decimal::parse(digits); }

// Totals given as account -> (debit, credit).
AccountSums sumsOf(const std::map<std::string, std::pair<const char*, const char*>>& totals) {
    AccountSums sums;
    // The totals are keyed through accountKey just as the pairs' codes are, so both sides use one
    // form of the code and an account in a pair meets its own total.
    for (const auto& [account, amounts] : totals)
        sums[accountKey(account)] = {money(amounts.first), money(amounts.second)};
    return sums;
}

// One catalog pair, the totals it is judged on and the one line it should give. Accounts that
// totals leaves out have no entry in the sums at all, so a case also shows that the rule copes
// with a missing account.
struct RuleCase {
    const char* name;
    const char* tkno;
    const char* tkco;
    std::map<std::string, std::pair<const char*, const char*>> totals;
    std::optional<ClosingVoucher> voucher;  // none: nothing posted
    // Compared only when voucher is set; the cases that expect nothing leave it at "0".
    const char* amount = "0";
};

class RuleTableTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleTableTest, ThePairPostsItsRulesAmountOrNothing) {
    const RuleCase& c = GetParam();
    AccountSums sums = sumsOf(c.totals);
    // Both families are switched on, so the GT01 cases and the KC cases can share this one call.
    // With the production cost off, the 154 pairs would post nothing and their cases would fail.
    const ClosingPlan plan =
        planClosing({{accountKey(c.tkno), accountKey(c.tkco), "x"}}, sums, {true, true});
    // An empty voucher covers two outcomes alike: a pair that fits a rule but has no amount to
    // post, such as 5111 with 50 debit and no credit, and a pair that fits no rule.
    if (!c.voucher) {
        EXPECT_TRUE(plan.lines.empty());
        return;
    }
    // This must be an ASSERT: the checks below index lines[0], which does not exist when the plan
    // is empty.
    ASSERT_EQ(plan.lines.size(), 1u);
    EXPECT_EQ(plan.lines[0].voucher, *c.voucher);
    EXPECT_EQ(plan.lines[0].tkno, accountKey(c.tkno));
    EXPECT_EQ(plan.lines[0].tkco, accountKey(c.tkco));
    EXPECT_EQ(plan.lines[0].amount, money(c.amount));
}

using V = ClosingVoucher;
// The amount is taken from the side that empties the account. Revenue and income give credit minus
// debit, so 5111 with 100 and 1000 gives 900; reductions, expenses and production costs give debit
// minus credit, so 5211 with 10 and 40 gives -30. A negative amount is posted signed for
// reductions, expenses and the 512, 515, 517 and 711 accounts, while the 511 leaves post to 911
// only when the amount is positive.
const RuleCase kRuleCases[] = {
    // Revenue of goods: reductions, then the revenue itself (positive only).
    {"Goods_Discount", "5111", "5211", {{"5211", {"100", "0"}}}, V::KC01, "100"},
    {"Goods_DiscountCreditedBack", "5111", "5211", {{"5211", {"10", "40"}}}, V::KC01, "-30"},
    {"Goods_OldReturnsPairing", "5111", "5311", {{"5311", {"70", "0"}}}, V::KC01, "70"},
    {"Goods_ToResult", "5111", "911", {{"5111", {"100", "1000"}}}, V::KC01, "900"},
    {"Goods_ToResultNotPositive", "5111", "911", {{"5111", {"50", "0"}}}, std::nullopt},
    // A 511 leaf with any 521 leaf is a reduction of that revenue.
    {"Goods_ReturnsOf521", "5111", "5212", {{"5212", {"80", "0"}}}, V::KC01, "80"},
    {"Services_DiscountOf521", "5113", "5211", {{"5211", {"25", "0"}}}, V::KC01, "25"},
    {"Services_PriceReduction", "5113", "5213", {{"5213", {"60", "0"}}}, V::KC01, "60"},
    {"Services_ToResult", "5113", "911", {{"5113", {"0", "300"}}}, V::KC01, "300"},
    {"OtherRevenue_ToResult", "5118", "911", {{"5118", {"0", "40"}}}, V::KC01, "40"},
    {"OtherRevenue_ToResultNotPositive", "5117", "911", {{"5117", {"40", "40"}}}, std::nullopt},
    {"Products_Returns", "5112", "5212", {{"5212", {"15", "0"}}}, V::KC01, "15"},
    {"Products_OldPriceReduction", "5112", "5322", {{"5322", {"5", "0"}}}, V::KC01, "5"},
    {"Products_ToResult", "5112", "911", {{"5112", {"0", "500"}}}, V::KC01, "500"},
    {"Products_ToResultNotPositive", "5112", "911", {{"5112", {"500", "0"}}}, std::nullopt},
    // 512, 515, 517, 711: any amount but zero, signed.
    {"Internal_ToResult", "512", "911", {{"512", {"0", "200"}}}, V::KC01, "200"},
    {"Internal_Negative", "512", "911", {{"512", {"250", "50"}}}, V::KC01, "-200"},
    {"Financial_ToResult", "515", "911", {{"515", {"0", "35"}}}, V::KC01, "35"},
    {"Financial_Negative", "515", "911", {{"515", {"35", "0"}}}, V::KC01, "-35"},
    {"Subsidy517_ToResult", "517", "911", {{"517", {"0", "12"}}}, V::KC01, "12"},
    {"OtherIncome_ToResult", "711", "911", {{"711", {"0", "90"}}}, V::KC01, "90"},
    {"OtherIncome_Balanced", "711", "911", {{"711", {"90", "90"}}}, std::nullopt},
    // The result account against each expense.
    {"Result_CostOfSales", "911", "632", {{"632", {"700", "0"}}}, V::KC02, "700"},
    {"Result_Financial", "911", "635", {{"635", {"30", "0"}}}, V::KC02, "30"},
    {"Result_Selling", "911", "6411", {{"6411", {"20", "0"}}}, V::KC02, "20"},
    {"Result_Management", "911", "6428", {{"6428", {"45", "5"}}}, V::KC02, "40"},
    {"Result_Other", "911", "811", {{"811", {"8", "0"}}}, V::KC02, "8"},
    {"Result_IncomeTax", "911", "8211", {{"8211", {"9", "0"}}}, V::KC02, "9"},
    {"Result_ExpenseCreditedBack", "911", "632", {{"632", {"0", "15"}}}, V::KC02, "-15"},
    // Work in progress against the production costs.
    {"Production_Materials", "154", "621", {{"621", {"400", "0"}}}, V::GT01, "400"},
    {"Production_Labour", "154", "622", {{"622", {"300", "0"}}}, V::GT01, "300"},
    {"Production_Overhead", "154", "6274", {{"6274", {"50", "0"}}}, V::GT01, "50"},
    // Pairs that fit no rule.
    {"ParentRevenue511", "511", "911", {{"511", {"0", "1000"}}}, std::nullopt},
    {"ReversedRevenue", "911", "5111", {{"5111", {"0", "1000"}}}, std::nullopt},
    {"ReversedExpense", "6421", "911", {{"6421", {"50", "0"}}}, std::nullopt},
    {"ResultTransferInTheRules", "911", "4212", {{"911", {"0", "100"}}}, std::nullopt},
    // Codes compare whole: a sub-account's lines do not count for the account the row names.
    {"SubAccountLinesDoNotCount", "911", "632", {{"6321", {"700", "0"}}}, std::nullopt},
};

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryRule, RuleTableTest, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Both codes are matched by their beginning, with or without trailing blanks, so 9111 against 421
// counts as well. The order matters: 911 has to stand on the tkno side.
TEST(ClosingRuleTest, OnlyTheResultPairIsAResultTransfer) {
    EXPECT_TRUE(isResultTransfer("911     ", "4212    "));
    EXPECT_TRUE(isResultTransfer("9111", "421"));
    EXPECT_FALSE(isResultTransfer("421", "911"));
    EXPECT_FALSE(isResultTransfer("911", "632"));
}

// Keeps the pairs in the order given, which the plan tests rely on when they compare lines in
// sequence.
std::vector<ClosingPair> catalog(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    std::vector<ClosingPair> rows;
    for (const auto& [tkno, tkco] : pairs)
        rows.push_back({accountKey(tkno), accountKey(tkco), "x"});
    return rows;
}

std::string shown(const PlannedLine& line) {
    // Cuts the code at its first blank. A code without one is returned whole, since find then
    // gives npos and substr takes everything.
    auto trimmed = [](std::string code) { return code.substr(0, code.find(' ')); };
    return voucherNumber(line.voucher).data() + std::string(" Dr ") + trimmed(line.tkno) + " Cr " +
           trimmed(line.tkco) + " " + line.amount.toFixed(0);
}

std::vector<std::string> shownAll(const std::vector<PlannedLine>& lines) {
    std::vector<std::string> out;
    for (const PlannedLine& line : lines) out.push_back(shown(line));
    return out;
}

// The order of the two lines decides the amount. Posting 100 from 5211 puts 100 on the debit of
// 5111, so its balance falls from 1000 to 900, and 900 is what goes to 911. Taken the other way
// round, 1000 would go to 911 and the reduction would leave 5111 open.
TEST(ClosingPlanTest, TheReductionIsPostedBeforeTheRevenueWhichThenClosesAtZero) {
    AccountSums sums = sumsOf({{"5111", {"0", "1000"}}, {"5211", {"100", "0"}}});
    const ClosingPlan plan = planClosing(catalog({{"5111", "5211"}, {"5111", "911"}}), sums, {});
    EXPECT_EQ(shownAll(plan.lines),
              (std::vector<std::string>{"KC01 Dr 5111 Cr 5211 100", "KC01 Dr 5111 Cr 911 900"}));
    // planClosing adds each planned line to the sums it was handed, so the caller's copy shows the
    // balances as they stand after the closing.
    EXPECT_TRUE((sums[accountKey("5111")].debit - sums[accountKey("5111")].credit).isZero());
    EXPECT_TRUE((sums[accountKey("5211")].debit - sums[accountKey("5211")].credit).isZero());
}

// Revenue is fixed at 900 in the test, so expenses alone decides the result: 700 is a profit of
// 200, 1100 a loss of 200, and 900 leaves nothing to transfer.
struct TransferCase {
    const char* name;
    const char* expenses;
    std::vector<std::string> transfers;
};

class ResultTransferTest : public ::testing::TestWithParam<TransferCase> {};

TEST_P(ResultTransferTest, TheResultGoesToRetainedEarningsByItsSide) {
    AccountSums sums = sumsOf({{"5111", {"0", "900"}}, {"632", {GetParam().expenses, "0"}}});
    // The transfer pair stands before the expense pair on purpose. The 200 of the profit case
    // comes out only if the transfer waits until 632 has been posted; taken in catalog order it
    // would be 900.
    const ClosingPlan plan =
        planClosing(catalog({{"5111", "911"}, {"911", "421"}, {"911", "632"}}), sums, {});
    EXPECT_EQ(shownAll(plan.transfers), GetParam().transfers);
    // The header of KC03 is there whatever the result.
    EXPECT_EQ(plan.headers, (std::vector<ClosingVoucher>{V::KC01, V::KC02, V::KC03}));
    // Holds on all three results: the transfer swaps its sides on a loss instead of posting a
    // negative amount, and 911 ends balanced either way.
    EXPECT_TRUE((sums[accountKey("911")].debit - sums[accountKey("911")].credit).isZero());
}

INSTANTIATE_TEST_SUITE_P(
    Results, ResultTransferTest,
    ::testing::Values(TransferCase{"Profit", "700", {"KC03 Dr 911 Cr 421 200"}},
                      TransferCase{"Loss", "1100", {"KC03 Dr 421 Cr 911 200"}},
                      TransferCase{"Balanced", "900", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first pair moves the whole 300 to 4211 and that posting goes into the sums, so 911 is
// already at zero when the second pair is reached and 4212 gets no line.
TEST(ClosingPlanTest, ASecondResultPairFindsTheResultBalanced) {
    AccountSums sums = sumsOf({{"911", {"0", "300"}}});
    const ClosingPlan plan = planClosing(catalog({{"911", "4211"}, {"911", "4212"}}), sums, {});
    EXPECT_EQ(shownAll(plan.transfers), std::vector<std::string>{"KC03 Dr 911 Cr 4211 300"});
}

TEST(ClosingPlanTest, AFamilyNotChosenPostsNothingButItsSumsAreStillRead) {
    AccountSums sums = sumsOf({{"621", {"400", "0"}}, {"5111", {"0", "50"}}});
    const std::vector<ClosingPair> rows = catalog({{"154", "621"}, {"5111", "911"}});
    // Each plan works on its own copy, because planning changes the sums; a shared one would carry
    // the first plan's postings into the second.
    AccountSums first = sums;
    ClosingPlan resultOnly = planClosing(rows, first, {true, false});
    EXPECT_EQ(shownAll(resultOnly.lines), std::vector<std::string>{"KC01 Dr 5111 Cr 911 50"});
    EXPECT_EQ(resultOnly.headers, (std::vector<ClosingVoucher>{V::KC01, V::KC02, V::KC03}));
    AccountSums second = sums;
    ClosingPlan costOnly = planClosing(rows, second, {false, true});
    EXPECT_EQ(shownAll(costOnly.lines), std::vector<std::string>{"GT01 Dr 154 Cr 621 400"});
    // Headers follow the chosen family and not the lines: the cost alone asks for GT01 only, while
    // the result alone asked for KC01 to KC03 although it had a line just for KC01.
    EXPECT_EQ(costOnly.headers, std::vector<ClosingVoucher>{V::GT01});
    EXPECT_TRUE(costOnly.transfers.empty());
}

TEST(ClosingPlanTest, PairsThatFitNoRuleAreNamedButTheResultPairIsNot) {
    // The sums stay empty, so whether a pair fits is seen to depend on its codes alone and not on
    // a balance.
    AccountSums sums;
    const ClosingPlan plan =
        planClosing(catalog({{"511", "911"}, {"911", "4212"}, {"6421", "911"}}), sums, {});
    // 911/4212 is left out because it is handled as the result transfer. The other two keep their
    // catalog order, which the indexes below depend on.
    ASSERT_EQ(plan.unfit.size(), 2u);
    EXPECT_EQ(plan.unfit[0].tkno, accountKey("511"));
    EXPECT_EQ(plan.unfit[1].tkno, accountKey("6421"));
}

}  // namespace
}  // namespace quvel::closing
