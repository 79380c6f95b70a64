// The balance rule and the range rule the books share: which accounts a range and its level
// switches take, the one-sided closing, the skip rule with our per-figure test, the row's rate
// and the layout choice.
#include "ledger/balance_rule.h"

#include <gtest/gtest.h>

#include "ledger/balance_range.h"
#include "ledger/book_period_builder.h"

namespace quvel::ledger {
namespace {

using testing::amounts;
using testing::money;

// Sorted as text, so a parent stands before its children. taken() keeps this order, and the
// expected lists below have to follow it.
const std::vector<std::string> kChart = {"11",   "111", "1111", "1112", "112", "1121",
                                         "1122", "113", "131",  "3331", "511", "5111"};

// Runs the range rule over kChart. The account and the from-end are padded to 8 characters as
// stored, while the to-end is passed as typed, because its length matters: an account that begins
// with it still counts as inside.
std::vector<std::string> taken(const std::string& from, const std::string& to) {
    std::vector<std::string> numbers;
    for (const std::string& sotk : kChart)
        if (inAccountRange(text::padRight(sotk, 8), {text::padRight(from, 8), to}))
            numbers.push_back(sotk);
    return numbers;
}

TEST(AccountRange, TakesTheAccountsWhoseBeginningLiesBetweenTheEnds) {
    struct Case {
        std::string from, to;
        std::vector<std::string> accounts;
    };
    // The expected lists fit a comparison on as many characters as the from-account has. In
    // 112..1121 the account 1122 is cut to 112, which does not come after 1121, so it is taken;
    // 113 does come after and is left out. In 1111..11 the parent 111 sorts before 1111 and falls
    // out, and 131 lies beyond 11.
    const std::vector<Case> cases = {
        {"111", "112", {"111", "1111", "1112", "112", "1121", "1122"}},
        // A range from 1111 leaves the parent 111 out.
        {"1111", "112", {"1111", "1112", "112", "1121", "1122"}},
        // A to-account shorter than the from-account takes every account that begins with it.
        {"1111", "11", {"1111", "1112", "112", "1121", "1122", "113"}},
        {"1", "1", {"11", "111", "1111", "1112", "112", "1121", "1122", "113", "131"}},
        {"1121", "1121", {"1121"}},
        {"112", "1121", {"112", "1121", "1122"}},
        {"5", "9", {"511", "5111"}},
        {"2", "3", {"3331"}},
        {"112", "111", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + ".." + c.to);
        EXPECT_EQ(taken(c.from, c.to), c.accounts);
    }
}

TEST(LevelSwitches, TakeParentsAndLeavesAsTheirSwitchesSay) {
    const BookAccount parent = testing::parentAccount("111");
    const BookAccount leaf = testing::leaf("1111");
    struct Case {
        const char *cap1, *cap2;
        bool parent, leaf;
    };
    // The first switch governs parents and the second leaves, independently of each other. C takes
    // the level; K does not, and neither does a blank, as the last case shows for parents.
    for (const Case& c : std::vector<Case>{{"C", "C", true, true},
                                           {"K", "C", false, true},
                                           {"C", "K", true, false},
                                           {"K", "K", false, false},
                                           {" ", "C", false, true}}) {
        SCOPED_TRACE(std::string(c.cap1) + c.cap2);
        const LevelSwitches levels = levelSwitches(c.cap1, c.cap2);
        EXPECT_EQ(takesLevel(parent, levels), c.parent);
        EXPECT_EQ(takesLevel(leaf, levels), c.leaf);
    }
}

// Blanks on either side of the word do not matter, and an empty kind is not a parent. The kinds
// are built with text::vni because the comparison is made on VNI text.
TEST(ParentKind, IsTheKindThatBeginsWithMe) {
    EXPECT_TRUE(isParentKind(text::vni("Meï")));
    EXPECT_TRUE(isParentKind(text::vni("  Meï  ")));
    EXPECT_FALSE(isParentKind(text::vni("Con")));
    EXPECT_FALSE(isParentKind(""));
}

TEST(OneSidedClosing, PutsTheBalanceOnOneSideOnly) {
    struct Case {
        BookAmounts opening, movement, closing;
        const char* what;
    };
    // Debit less credit over opening and movement decides the side. For 0/0 and 500/800 this is
    // -300, so 300 stands on the credit side; for -50/50 it is -100, so credit 100. Local and
    // foreign are settled separately: the last case closes at 1000 debit in local money and 7.5
    // credit in foreign.
    const std::vector<Case> cases = {
        {amounts(0, 0), amounts(500, 800), amounts(0, 300), "credit movement beyond the debit"},
        {amounts(100, 0), amounts(50, 30), amounts(120, 0), "debit balance"},
        {amounts(100, 30), amounts(0, 0), amounts(70, 0), "opening on both sides"},
        {amounts(200, 0), amounts(0, 200), amounts(0, 0), "equal sides give 0 and 0"},
        {amounts(0, 0), amounts(-50, 50), amounts(0, 100), "a negative debit line"},
        {amounts(0, 0, "10", "0"), amounts(0, 0, "5", "3"), amounts(0, 0, "12", "0"),
         "foreign figures alone"},
        {amounts(1000, 0, "0", "0"), amounts(0, 0, "0", "7.5"), amounts(1000, 0, "0", "7.5"),
         "foreign closing never mixes local amounts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(oneSidedClosing(c.opening, c.movement), c.closing);
    }
}

TEST(SkipRule, TestsEachFigureForZeroAndTheForeignLayoutsShowForeignOnlyBlocks) {
    struct Case {
        BookAmounts opening, movement;
        bool local, foreign, both;
        const char* what;
    };
    // One figure other than zero is enough to show a block, whatever the sums are. The local
    // layout looks at the local figures only, so a foreign movement of 3 stays hidden there; the
    // other two layouts look at both currencies and also show a block with local figures alone.
    const std::vector<Case> cases = {
        {amounts(0, 0), amounts(0, 0), false, false, false, "nothing at all"},
        {amounts(100, 0), amounts(0, 0), true, true, true, "an opening only"},
        {amounts(0, 0), amounts(0, 5), true, true, true, "a credit movement only"},
        // Our rule: -50 on the debit side and 50 on the credit side sum to 0, yet close at 100.
        {amounts(0, 0), amounts(-50, 50), true, true, true, "figures that sum to 0"},
        {amounts(100, -100), amounts(0, 0), true, true, true, "openings that sum to 0"},
        // Our rule: the foreign layouts show a block whose figures are foreign only.
        {amounts(0, 0), amounts(0, 0, "3", "0"), false, true, true, "a foreign movement only"},
        {amounts(0, 0, "0", "10"), amounts(0, 0), false, true, true, "a foreign opening only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(showsBlock(c.opening, c.movement, BookCurrency::Local), c.local);
        EXPECT_EQ(showsBlock(c.opening, c.movement, BookCurrency::Foreign), c.foreign);
        EXPECT_EQ(showsBlock(c.opening, c.movement, BookCurrency::Both), c.both);
    }
}

TEST(RowRate, IsTheRowsLocalOverForeignAmountRoundedOnceOrZero) {
    struct Case {
        const char *stno, *stco, *stnont, *stcont, *rate;
    };
    // With both sides filled, the sums 200 over 6 give the same 33.33 as 100 over 3. The last
    // quotient is 2.6749996: rounding it to six decimals first would make 2.675000 and then 2.68
    // instead of 2.67.
    const std::vector<Case> cases = {
        {"2350000", "0", "100", "0", "23500.00"},
        {"0", "1000", "0", "3", "333.33"},
        {"2000", "0", "3", "0", "666.67"},
        {"100", "100", "3", "3", "33.33"},
        {"500000", "0", "0", "0", "0.00"},  // no foreign amount: rate 0, no division
        {"1", "0", "8", "0", "0.13"},       // 0.125 rounds half away from zero
        {"-1", "0", "8", "0", "-0.13"},
        {"26749996", "0", "10000000", "0", "2.67"},  // rounded once, not through six decimals
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stno) + "/" + c.stnont);
        // Comparing the text of toFixed(2) checks the two decimals as well, so a rate of zero has
        // to read 0.00.
        EXPECT_EQ(
            rowRate(money(c.stno), money(c.stco), money(c.stnont), money(c.stcont)).toFixed(2),
            c.rate);
    }
}

TEST(LayoutChoice, FollowsTheTwoCurrencySwitches) {
    // The order of the names matters: local, foreign, then both. With K as the first switch the
    // second has no effect, and the first name is taken either way.
    const std::array<std::string_view, 3> names = {"socai_ct", "socai_ctnt", "socai_ctnt1"};
    EXPECT_EQ(layoutFor(bookCurrency("K", "C"), names), "socai_ct");
    EXPECT_EQ(layoutFor(bookCurrency("K", "K"), names), "socai_ct");
    EXPECT_EQ(layoutFor(bookCurrency("C", "K"), names), "socai_ctnt");
    EXPECT_EQ(layoutFor(bookCurrency("C", "C"), names), "socai_ctnt1");
}

}  // namespace
}  // namespace quvel::ledger
