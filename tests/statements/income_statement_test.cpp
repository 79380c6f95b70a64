// The income statement's computation as values: the pair rows a catalog account gives over the
// posting lines, the line sum rule (the ledger account compared whole, the counter account by its
// beginning, never the two joined), the deductions and the revenue of lines 02 and 01 counted once
// when the catalog marks a parent and one of its leaves, and the three forms' formulas, with a
// template that lacks lines.
#include <gtest/gtest.h>

#include <map>

#include "statements/income_statement.h"
#include "statements/line_sum.h"
#include "statements/pair_rows.h"

namespace quvel::statements {
namespace {

using text::Decimal;

PostingAmounts line(const char* tkno, const char* tkco, long long amount) {
    return {tkno, tkco, Decimal(amount), Decimal(amount)};
}

PairRow pair(const char* sotk, const char* tkdu, long long stno, long long stco,
             bool parent = false) {
    return {sotk, "", tkdu, Decimal(stno), Decimal(stco), parent};
}

// The pair rows of several catalog accounts, in the catalog's order.
std::vector<PairRow> pairsOf(const std::vector<StatementAccount>& catalog,
                             const std::vector<PostingAmounts>& lines) {
    std::vector<PairRow> rows;
    for (const StatementAccount& account : catalog) {
        auto own = pairRowsOf(account, lines);
        rows.insert(rows.end(), own.begin(), own.end());
    }
    return rows;
}

std::string shown(const std::vector<PairRow>& rows) {
    std::string out;
    for (const PairRow& r : rows)
        out += r.sotk + "/" + r.tkdu + " " + r.stno.toFixed(0) + " " + r.stco.toFixed(0) + "; ";
    return out;
}

TEST(PairRowsTest, AParentTakesTheLinesUnderItsNumberOnePairRowPerPairInPairOrder) {
    const std::vector<PostingAmounts> lines = {
        line("131", "5111", 1000), line("131", "5113", 200), line("5111", "5211", 50),
        line("5111", "911", 950),  line("1111", "5111", 100), line("131", "5111", 30),
        line("1111", "3331", 99),
    };
    EXPECT_EQ(shown(pairRowsOf({"511", "Doanh thu", true}, lines)),
              "511/1111 0 100; 511/131 0 1030; 511/131 0 200; 511/5211 50 0; 511/911 950 0; ");
    // A leaf takes exactly its own number: 5113 is not 5111.
    EXPECT_EQ(shown(pairRowsOf({"5111", "", false}, lines)),
              "5111/1111 0 100; 5111/131 0 1030; 5111/5211 50 0; 5111/911 950 0; ");
    // A leaf kind on a parent's number takes nothing: postings stand on the leaves.
    EXPECT_TRUE(pairRowsOf({"511", "", false}, lines).empty());
    EXPECT_TRUE(pairRowsOf({"632", "", false}, lines).empty());
}

TEST(PairRowsTest, APairWithBothAccountsUnderOneParentIsOnBothSides) {
    const auto rows = pairRowsOf({"521", "", true}, {line("5211", "5212", 30)});
    EXPECT_EQ(shown(rows), "521/5212 30 30; ");
    EXPECT_TRUE(rows[0].parentAccount);
}

TEST(PairRowsTest, PairsWhoseJoinedCodesReadAlikeStayApart) {
    // 1 + 11 and 11 + 1 both read "111" joined; they are two pairs.
    const auto rows = pairRowsOf({"1", "", true}, {line("1", "11", 5), line("11", "1", 7)});
    EXPECT_EQ(rows.size(), 2u) << shown(rows);
}

struct LineSumCase {
    const char* name;
    const char* socai;
    const char* tkdu;
    bool debit;
    long long expected;
};

class LineSumTest : public ::testing::TestWithParam<LineSumCase> {};

// 511 and its leaf 5111 both marked, and 911.
const std::vector<PairRow>& lineSumRows() {
    static const std::vector<PairRow> rows = {
        pair("511", "131", 0, 1200, true),  pair("511", "5211", 50, 0, true),
        pair("511", "911", 1000, 0, true),  pair("5111", "1111", 0, 100),
        pair("5111", "131", 0, 800),        pair("5111", "911", 700, 0),
        pair("911", "5111", 0, 700),        pair("911", "5113", 0, 300),
        pair("911", "632", 400, 0),         pair("911", "6421", 60, 0),
    };
    return rows;
}

TEST_P(LineSumTest, TheAccountMustEqualTheLedgerAccountAndTheCounterBeginWithTheLines) {
    const LineSumCase& c = GetParam();
    EXPECT_EQ(lineSum(lineSumRows(), c.socai, c.tkdu, c.debit), Decimal(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineSumTest,
    ::testing::Values(
        LineSumCase{"LedgerAndCounterDebits", "511", "911", true, 1000},
        LineSumCase{"CounterLongerThanTheLedgerAccount", "911", "5111", false, 700},
        LineSumCase{"CounterAsABeginning", "911", "511", false, 1000},
        LineSumCase{"BlankCounterTakesEveryRowOfTheAccount", "511", "", true, 1050},
        LineSumCase{"BlankCounterCredits", "511", "", false, 1200},
        LineSumCase{"StoredWidthsAreTrimmed", "511     ", "911     ", true, 1000},
        // The mended rule: the leaf 5111 no longer matches ledger 511 with counter 1 (joined,
        // 5111 followed by any counter began with 5111); only 511's own rows count.
        LineSumCase{"LeafRowsNoLongerMatchTheParentsLine", "511", "1", false, 1200},
        LineSumCase{"AShorterLedgerAccountTakesNoRows", "51", "1", false, 0},
        LineSumCase{"TheLeafsOwnLine", "5111", "1", false, 900},
        LineSumCase{"ExpenseBeginning", "911", "64", true, 60},
        LineSumCase{"NoSuchCounter", "911", "711", false, 0},
        LineSumCase{"HeadingLine", "", "", true, 0},
        LineSumCase{"BlankLedgerWithACounter", "", "911", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct PrefixCase {
    const char* name;
    std::vector<StatementAccount> catalog;
    const char* accountPrefix;
    const char* counterPrefix;
    long long expected;
};

class PrefixSumTest : public ::testing::TestWithParam<PrefixCase> {};

TEST_P(PrefixSumTest, APostingCountsOnceUnderAPickedParent) {
    const std::vector<PostingAmounts> lines = {
        line("5111", "5211", 50), line("5113", "5212", 20), line("5111", "521", 7),
        line("911", "5213", 3),
    };
    const PrefixCase& c = GetParam();
    EXPECT_EQ(sumByAccountPrefix(pairsOf(c.catalog, lines), c.accountPrefix, c.counterPrefix,
                                 PairSide::Credit),
              Decimal(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixSumTest,
    ::testing::Values(
        PrefixCase{"ParentAlone", {{"521", "", true}}, "521", "511", 77},
        PrefixCase{"ParentAndALeaf", {{"521", "", true}, {"5211", "", false}}, "521", "511", 77},
        PrefixCase{"TwoParentsNested", {{"52", "", true}, {"521", "", true}, {"5212", "", false}},
                   "52", "511", 77},
        PrefixCase{"TheInnerAccountAlonePicked", {{"52", "", true}, {"5211", "", false}}, "521",
                   "511", 50},
        PrefixCase{"LeavesAlone", {{"5211", "", false}, {"5212", "", false}}, "521", "511", 70},
        // Leaf kinds take disjoint postings: both count.
        PrefixCase{"ALeafKindOnAParentsNumber", {{"521", "", false}, {"5211", "", false}}, "521",
                   "511", 57},
        PrefixCase{"AnyCounter", {{"521", "", true}, {"5213", "", false}}, "521", "", 80}),
    [](const auto& info) { return std::string(info.param.name); });

// A template line with a made-up ledger account per code whose pair row gives `amount`.
struct FormCase {
    const char* name;
    IncomeForm form;
    std::vector<std::pair<const char*, long long>> sums;  // code and its line sum; -1: no account
    std::map<std::string, long long> expected;            // code -> amount
};

class FormulaTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(FormulaTest, EachFormComputesItsLinesInOrder) {
    const FormCase& c = GetParam();
    std::vector<IncomeLine> lines;
    std::vector<PairRow> pairs;
    for (const auto& [code, amount] : c.sums) {
        if (amount < 0) {
            lines.push_back({code, "", "", true});
            continue;
        }
        const std::string account = std::string("X") + code;
        lines.push_back({code, account, "", true});
        pairs.push_back({account, "", "911", Decimal(amount), Decimal(), false});
    }
    const auto amounts = incomeStatementAmounts(lines, pairs, c.form);
    ASSERT_EQ(amounts.size(), lines.size());
    std::map<std::string, long long> got;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!got.contains(lines[i].maso)) got[lines[i].maso] = amounts[i].wholePart();
    for (const auto& [code, amount] : c.expected) EXPECT_EQ(got[code], amount) << "line " << code;
}

const std::vector<std::pair<const char*, long long>> kFullTemplate = {
    {"01", 1000}, {"02", 999}, {"10", -1}, {"11", 300}, {"20", -1}, {"21", 50}, {"22", 40},
    {"23", 25},   {"24", 30},  {"25", 20}, {"30", -1},  {"31", 15}, {"32", 5},  {"40", -1},
    {"50", -1},   {"51", 100}, {"52", 10}, {"60", -1},
};

const std::vector<std::pair<const char*, long long>> kOlderTemplate = {
    {"01", 1000}, {"02", -1}, {"10", -1}, {"11", 300}, {"20", -1}, {"21", 30},
    {"22", 20},   {"30", -1}, {"31", 50}, {"32", 40},  {"40", -1}, {"41", 15},
    {"42", 5},    {"50", -1}, {"60", -1}, {"61", 100}, {"62", 10}, {"70", -1},
};

INSTANTIATE_TEST_SUITE_P(
    Forms, FormulaTest,
    ::testing::Values(
        // Line 02 is the deductions (none here), whatever its own sum.
        FormCase{"Full", IncomeForm::Full, kFullTemplate,
                 {{"01", 1000}, {"02", 0}, {"10", 1000}, {"20", 700}, {"23", 25}, {"30", 660},
                  {"40", 10}, {"50", 670}, {"60", 560}}},
        // The short form counts line 25 as the full form does: 30 = 20 + (21 - 22) - (24 + 25).
        FormCase{"Short", IncomeForm::Short, kFullTemplate,
                 {{"10", 1000}, {"20", 700}, {"30", 660}, {"40", 10}, {"50", 670}, {"60", 570}}},
        // A template without line 25 (the small firms' form): the term counts 0.
        FormCase{"ShortWithoutLine25", IncomeForm::Short,
                 {{"01", 1000}, {"10", -1}, {"11", 300}, {"20", -1}, {"21", 50}, {"22", 40},
                  {"24", 30}, {"30", -1}, {"31", 15}, {"32", 5}, {"40", -1}, {"50", -1},
                  {"51", 100}, {"60", -1}},
                 {{"20", 700}, {"30", 680}, {"40", 10}, {"50", 690}, {"60", 590}}},
        FormCase{"Older", IncomeForm::Older, kOlderTemplate,
                 {{"10", 1000}, {"20", 700}, {"30", 650}, {"40", 10}, {"50", 10}, {"60", 670},
                  {"70", 560}}},
        // The full form's deferred tax on line 52: 60 = 50 - 51 - 52 (and the short form
        // leaves it out).
        FormCase{"DeferredTax", IncomeForm::Full,
                 {{"01", 800}, {"10", -1}, {"20", -1}, {"30", -1}, {"50", -1}, {"51", 100}, {"52", 30},
                  {"60", -1}},
                 {{"50", 800}, {"60", 670}}},
        FormCase{"DeferredTaxShortForm", IncomeForm::Short,
                 {{"01", 800}, {"10", -1}, {"20", -1}, {"30", -1}, {"50", -1}, {"51", 100}, {"52", 30},
                  {"60", -1}},
                 {{"50", 800}, {"60", 700}}},
        // A term without a line counts 0; a result without a line is not written and the later
        // formulas read its terms as they stand.
        FormCase{"MissingLines", IncomeForm::Full,
                 {{"01", 1000}, {"11", 300}, {"21", 50}, {"24", 30}, {"30", -1}, {"50", -1},
                  {"60", -1}},
                 {{"01", 1000}, {"11", 300}, {"30", 20}, {"50", 20}, {"60", 20}}},
        // [xx] sums every line whose code begins with xx; line xx is the first of them.
        FormCase{"SumsByBeginning", IncomeForm::Full,
                 {{"01", 1000}, {"10", -1}, {"11", 100}, {"11a", 200}, {"20", -1}, {"20b", 7}},
                 {{"10", 1000}, {"11", 100}, {"11a", 200}, {"20", 700}, {"20b", 7}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The catalog's 511, 521 and 512, 517 (parents or leaves) over a month of sales, discounts and
// returns closed into 911.
struct RevenueCase {
    const char* name;
    std::vector<StatementAccount> catalog;
    std::vector<PostingAmounts> lines;
    long long line01, line02, line10;
};

class RevenueTest : public ::testing::TestWithParam<RevenueCase> {};

TEST_P(RevenueTest, DeductionsEnterLine02AndAreAddedBackToLine01) {
    const RevenueCase& c = GetParam();
    const std::vector<IncomeLine> lines = {
        {"01", "511", "911", true}, {"02", "521", "511", false}, {"10", "", "", false}};
    const auto amounts = incomeStatementAmounts(lines, pairsOf(c.catalog, c.lines), IncomeForm::Full);
    EXPECT_EQ(amounts[0], Decimal(c.line01));
    EXPECT_EQ(amounts[1], Decimal(c.line02));
    EXPECT_EQ(amounts[2], Decimal(c.line10));
}

const std::vector<PostingAmounts> kDiscountedMonth = {
    line("131", "5111", 1000), line("5211", "131", 100),  // a sale and its trade discount
    line("5111", "5211", 100), line("5111", "911", 900),  // the closing entries
};

INSTANTIATE_TEST_SUITE_P(
    Cases, RevenueTest,
    ::testing::Values(
        RevenueCase{"TradeDiscount", {{"511", "", true}, {"521", "", true}}, kDiscountedMonth,
                    1000, 100, 900},
        // Marked as a parent and through its leaf: the discount counts once.
        RevenueCase{"ParentAndLeafMarked",
                    {{"511", "", true}, {"521", "", true}, {"5211", "", false}},
                    kDiscountedMonth, 1000, 100, 900},
        // Without 521 in the catalog nothing enters line 02.
        RevenueCase{"DeductionsNotMarked", {{"511", "", true}}, kDiscountedMonth, 900, 0, 900},
        // Returns on services (5212 against 5113) count; a 521 credit against another account
        // does not.
        RevenueCase{"ReturnsAndOtherCounters",
                    {{"511", "", true}, {"521", "", true}},
                    {line("131", "5113", 500), line("5212", "131", 40), line("5113", "5212", 40),
                     line("5113", "911", 460), line("911", "5213", 9)},
                    500, 40, 460},
        // The older accounts 531 and 532 count with 521; the credits of 512 and 517 join line 01
        // whatever their counter account, so line 10 = line 01's own sum + 512 + 517.
        RevenueCase{"OlderAccountsAnd512And517",
                    {{"511", "", true}, {"512", "", false}, {"517", "", false}, {"531", "", false},
                     {"532", "", false}},
                    {line("5111", "531", 20), line("5111", "532", 10), line("5111", "911", 700),
                     line("1111", "512", 70), line("512", "911", 70), line("1121", "517", 5)},
                    700 + 70 + 5 + 30, 30, 775}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RevenueTest, WithoutALine02TheDeductionsStillJoinLine01AndWithoutALine01NothingDoes) {
    const auto pairs = pairsOf({{"511", "", true}, {"521", "", true}}, kDiscountedMonth);
    const auto no02 = incomeStatementAmounts({{"01", "511", "911", true}, {"10", "", "", false}},
                                             pairs, IncomeForm::Full);
    EXPECT_EQ(no02[0], Decimal(1000));
    EXPECT_EQ(no02[1], Decimal(1000));
    const auto no01 = incomeStatementAmounts({{"02", "", "", false}, {"10", "", "", false}},
                                             pairs, IncomeForm::Full);
    EXPECT_EQ(no01[0], Decimal(100));
    EXPECT_EQ(no01[1], Decimal(-100));
}

}  // namespace
}  // namespace quvel::statements
