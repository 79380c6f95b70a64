// The detailed and summary ledgers' rows of SOCAI_CT on small periods: blocks, openings not
// netted, a parent's inner line on one row, the one-sided closing on the last row, the order of
// the lines and of the pairs, descriptions, rates, and our skip rule.
#include <gtest/gtest.h>

#include "ledger/book_period_builder.h"
#include "ledger/ledger_rows_detailed.h"
#include "ledger/ledger_rows_summary.h"
#include "support/scripted_prompter.h"

namespace quvel::ledger {
namespace {

using testing::amounts;
using testing::blockAccounts;
using testing::leaf;
using testing::Line;
using testing::money;
using testing::parentAccount;

// "C" switches a level on and "K" switches it off: cap1 is for parent accounts, cap2 for leaves.
// The defaults list both levels with local amounts only.
LedgerChoice choice(std::string from, std::string to, const char* cap1 = "C",
                    const char* cap2 = "C", BookCurrency currency = BookCurrency::Local) {
    return {{std::move(from), std::move(to)}, levelSwitches(cap1, cap2), currency};
}

// A default Progress serves the tests that do not look at progress; the test of an empty book
// passes one from a prompter instead.
std::vector<LedgerRow> detailed(const BookPeriod& period, const LedgerChoice& choice) {
    Progress none;
    return detailedLedgerRows(period, choice, none);
}

// Without entries every pair gets a blank description, so only the test that checks descriptions
// passes them.
std::vector<LedgerRow> summary(const BookPeriod& period, const LedgerChoice& choice,
                               const std::vector<StandardEntry>& entries = {}) {
    Progress none;
    return summaryLedgerRows(period, entries, choice, none);
}

// 111 with its leaves 1111 and 1112, 131 and 5111.
std::vector<BookAccount> cashChart() {
    return {parentAccount("111"), leaf("1111", 100, 0), leaf("1112", 0, 30), leaf("131"),
            leaf("5111")};
}

// The opening keeps 100 debit and 30 credit side by side, while the closing is netted to one side:
// 100 - 30 = 70 debit. There is no line at all, so the openings alone give the account its row.
TEST(DetailedLedger, ParentOpensWithTheSumsOfItsLeavesOnEachSideNotNetted) {
    const auto rows = detailed(testing::period(cashChart(), {}), choice("111", "111", "C", "K"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].sotk, "111");
    EXPECT_EQ(rows[0].opening, amounts(100, 30));
    EXPECT_EQ(rows[0].closing, amounts(70, 0));
    // An opening-only row carries no line.
    EXPECT_EQ(rows[0].soct, "");
    EXPECT_TRUE(rows[0].ngayct.isBlank());
    EXPECT_EQ(rows[0].tkdu, "");
    EXPECT_EQ(rows[0].stno, Decimal());
}

TEST(DetailedLedger, LevelSwitchesTakeTheParentOrTheLeavesOfTheRange) {
    // Both leaves have an opening and a movement, so a block missing below can only come from the
    // switches.
    const BookPeriod period = testing::period(
        cashChart(),
        {Line("1111", "131", 40), Line("5111", "1112", 60).voucher("BT", "01", "0007")});
    struct Case {
        const char *cap1, *cap2;
        std::vector<std::string> blocks;
    };
    // The range 111 to 111 also takes in 1111 and 1112, since the upper end covers the accounts
    // that begin with it. Without that the cases with leaves would list no leaf.
    for (const Case& c : std::vector<Case>{{"K", "C", {"1111", "1112"}},
                                           {"C", "K", {"111"}},
                                           {"C", "C", {"111", "1111", "1112"}},
                                           {"K", "K", {}}}) {
        SCOPED_TRACE(std::string(c.cap1) + c.cap2);
        EXPECT_EQ(blockAccounts(detailed(period, choice("111", "111", c.cap1, c.cap2))), c.blocks);
    }
}

// Seen from 111 both accounts of the line are its own, so the one row is filled on both sides with
// 500 and carries the voucher number in no and in co. The contra account is then the credit one,
// 1112. Two rows here would show the same line twice in the parent's block.
TEST(DetailedLedger, ALineBetweenTwoLeavesOfTheParentIsOneRowWithBothSides) {
    const BookPeriod period = testing::period(cashChart(), {Line("1111", "1112", 500)});
    const auto rows = detailed(period, choice("111", "111", "C", "K"));
    ASSERT_EQ(rows.size(), 1u);
    const LedgerRow& row = rows[0];
    EXPECT_EQ(row.stno, Decimal(500));
    EXPECT_EQ(row.stco, Decimal(500));
    EXPECT_EQ(row.tkdu, "1112");
    EXPECT_EQ(row.no, "0001");
    EXPECT_EQ(row.co, "0001");
    EXPECT_EQ(row.opening, amounts(100, 30));
    EXPECT_EQ(row.closing, amounts(70, 0));  // both movements counted: 100 + 500 - 30 - 500
}

TEST(DetailedLedger, OneBlockPerAccountWithTheOpeningFirstAndTheClosingLast) {
    // The voucher number follows the side of the movement: a debit of 1111 puts it in no and a
    // credit puts it in co, with the other left empty. The contra account is the line's other
    // account, 5111 for the first row and 131 for the second.
    const BookPeriod period = testing::period(
        {leaf("1111"), leaf("131"), leaf("5111")},
        {Line("1111", "5111", 500).text("Ban hang").customer("KH01"),
         Line("131", "1111", 800).voucher("PC", "04", "0002").on(12).text("Chi tra")});
    const auto rows = detailed(period, choice("1111", "1111"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].opening, amounts(0, 0));
    // The closing stays zero on every row but the block's last, and the opening on every row but
    // its first, so adding up a block's rows counts each balance once.
    EXPECT_EQ(rows[0].closing, amounts(0, 0));
    EXPECT_EQ(rows[1].closing, amounts(0, 300));  // 0 + 500 - 800
    EXPECT_EQ(rows[1].opening, amounts(0, 0));

    EXPECT_EQ(rows[0].tkdu, "5111");
    EXPECT_EQ(rows[0].stno, Decimal(500));
    EXPECT_EQ(rows[0].stco, Decimal());
    EXPECT_EQ(rows[0].no, "0001");
    EXPECT_EQ(rows[0].co, "");
    EXPECT_EQ(rows[0].diengiai, "Ban hang (KH01)");
    EXPECT_EQ(rows[1].tkdu, "131");
    EXPECT_EQ(rows[1].stco, Decimal(800));
    EXPECT_EQ(rows[1].no, "");
    EXPECT_EQ(rows[1].co, "0002");
    EXPECT_EQ(rows[1].diengiai, "Chi tra");  // no customer, no parentheses
    EXPECT_EQ(rows[1].soct, "0002");
    EXPECT_EQ(rows[1].loaict, "PC");
    EXPECT_EQ(rows[1].sapxep, "04");
    EXPECT_EQ(rows[1].ngayct, Date(2024, 3, 12));
    // makh stays empty although the first line has customer KH01: in this ledger the customer
    // shows only inside the description.
    for (const LedgerRow& row : rows) {
        EXPECT_EQ(row.sotk, "1111");
        EXPECT_EQ(row.makh, "");
        EXPECT_EQ(row.thang, "");
    }
}

TEST(DetailedLedger, TakesTheLinesByDateThenNumberThenSortCode) {
    // The amounts 1 to 6 serve as labels for the lines, which are entered out of order on purpose.
    const BookPeriod period = testing::period(
        {leaf("1111"), leaf("5111"), leaf("131")},
        {Line("1111", "5111", 1).voucher("PT", "03", "0003").on(5),
         Line("1111", "131", 2).voucher("TH", "07", "0002").on(5),
         Line("1111", "5111", 3).voucher("PT", "03", "0001").on(9),
         Line("1111", "131", 4).voucher("BT", "01", "0003").on(5),
         Line("1111", "131", 5).voucher("PT", "03", "0002").on(4),
         // Two lines of one voucher on the account: two rows, each with its contra account.
         Line("1111", "131", 6).voucher("PT", "03", "0003").on(5)});
    const auto rows = detailed(period, choice("1111", "1111"));
    std::vector<std::string> seen;
    for (const LedgerRow& row : rows) seen.push_back(row.stno.toFixed(0) + row.tkdu);
    EXPECT_EQ(seen, (std::vector<std::string>{"5131", "2131", "4131", "15111", "6131", "35111"}));
}

TEST(DetailedLedger, FirstRowTakesTheLinesCurrencyAndEachRowItsOwnRate) {
    BookAccount usd = testing::foreignLeaf("1112", 2300000, 0, "100", "0");
    const BookPeriod period = testing::period(
        {usd, leaf("1111")}, {Line("1112", "1111", 2350000).foreign("100"),
                              Line("1111", "1112", 1000).voucher("PC", "04", "0002").foreign("3"),
                              Line("1111", "1112", 500000).voucher("PC", "04", "0003")});
    const auto rows = detailed(period, choice("1112", "1112", "C", "C", BookCurrency::Both));
    ASSERT_EQ(rows.size(), 3u);
    // The rate is the local amount over the foreign one, to two decimals: 2350000 / 100 = 23500
    // and 1000 / 3 = 333.33. The third line has no foreign amount, so its rate stays zero and
    // nothing is divided.
    EXPECT_EQ(rows[0].tygia, money("23500"));
    EXPECT_EQ(rows[1].tygia, money("333.33"));
    EXPECT_EQ(rows[2].tygia, Decimal());  // no foreign amount
    EXPECT_EQ(rows[0].dvnt, "USD");
    EXPECT_EQ(rows[2].dvnt, "");  // the line's currency, not the account's
    EXPECT_EQ(rows[0].opening, amounts(2300000, 0, "100", "0"));
    // Local: 2300000 + 2350000 - 1000 - 500000 = 4149000. Foreign: 100 + 100 - 3 = 197, the third
    // line adding nothing.
    EXPECT_EQ(rows[2].closing, amounts(4149000, 0, "197", "0"));

    // An opening-only row keeps the account's currency.
    const auto opening = detailed(testing::period({usd}, {}), choice("1112", "1112"));
    ASSERT_EQ(opening.size(), 1u);
    EXPECT_EQ(opening[0].dvnt, "USD");
}

// An account is kept when one of its figures is not zero, each figure being tested by itself and
// not as part of a sum. 1121 has -50 in debit and 50 in credit, which a test of the sum would
// drop. 1111 has neither opening nor line and is left out.
TEST(DetailedLedger, LeavesOutAccountsWithNothingToShowByOurPerFigureRule) {
    const BookPeriod period = testing::period(
        {leaf("1111"), leaf("1121"), testing::foreignLeaf("1122", 0, 0, "0", "0"), leaf("131"),
         leaf("5111")},
        {// A negative line brings 1121's movements to a sum of 0 while it closes in credit.
         Line("1121", "131", -50), Line("131", "1121", 50),
         // Foreign amounts only on 1122.
         Line("1122", "131", 0).foreign("20"),
         // Lines whose amounts cancel leave 5111 with nothing to show.
         Line("131", "5111", 0)});
    const auto local = detailed(period, choice("1111", "5111", "C", "C"));
    EXPECT_EQ(blockAccounts(local), (std::vector<std::string>{"1121", "131"}));
    // Index 1 is the second row of 1121, not the block of 131. The debit of -50 less the credit of
    // 50 gives -100, shown as 100 on the credit side.
    EXPECT_EQ(local[1].closing, amounts(0, 100));  // 1121: -50 debit, 50 credit

    // Once foreign amounts are asked for, the 20 on 1122 is enough to list it. 1121 and 131 stay
    // although they have local figures only, so the foreign choice widens the test and does not
    // replace it.
    for (BookCurrency currency : {BookCurrency::Foreign, BookCurrency::Both}) {
        const auto foreign = detailed(period, choice("1111", "5111", "C", "C", currency));
        EXPECT_EQ(blockAccounts(foreign), (std::vector<std::string>{"1121", "1122", "131"}));
    }
}

TEST(DetailedLedger, AnEmptyBookStillStepsEveryAccountOfTheRange) {
    testing::ScriptedPrompter prompter;
    Progress progress = prompter.startProgress();
    // Both switches are off, so neither leaf is listed even though each has an opening. The
    // progress must still count both, or it would stop short of its upper bound.
    const auto rows = detailedLedgerRows(testing::period(cashChart(), {}),
                                         choice("1111", "1112", "K", "K"), progress);
    EXPECT_TRUE(rows.empty());
    ASSERT_EQ(prompter.progresses().size(), 1u);
    const auto& record = *prompter.progresses()[0];
    EXPECT_EQ(record.upper, 2);
    EXPECT_EQ(record.positions, (std::vector<long>{1, 2}));
    EXPECT_EQ(record.messages.back(),
              text::vni("Chöông trình ñang laäp soå caùi chi tieát taøi khoaûn: ") + "1112");
    // The progress object is still in scope here, so it is the ledger run that closed it, not its
    // destruction.
    EXPECT_FALSE(record.open);
}

// Lines are grouped by debit and credit account together: three vouchers of 1111 against 5111
// become one row of 100 + 200 + 300 = 600.
TEST(SummaryLedger, OneRowPerAccountPairInTheOrderOfTheJoinedAccounts) {
    const BookPeriod period = testing::period(
        {leaf("1111", 1000, 0), leaf("3331"), leaf("5111"), leaf("131")},
        {Line("1111", "5111", 100), Line("1111", "3331", 10).voucher("PT", "03", "0002"),
         Line("1111", "5111", 200).voucher("PT", "03", "0003"),
         Line("1111", "5111", 300).voucher("PT", "03", "0004"),
         Line("131", "1111", 50).voucher("PC", "04", "0001")});
    // Two entries share the pair 1111 and 5111, and the first one gives the description. The texts
    // are padded to 45 because the row keeps the padding, and a pair without an entry gets 45
    // blanks, not an empty string.
    const std::vector<StandardEntry> entries = {
        {"1111", "5111", text::padRight("Doanh thu ban hang", 45)},
        {"1111", "5111", text::padRight("Second text of the pair", 45)},
        {"1111", "3331", text::padRight("Thue GTGT", 45)}};
    const auto rows = summary(period, choice("1111", "1111"), entries);
    ASSERT_EQ(rows.size(), 3u);
    // 1111 joined with 3331 sorts before 1111 joined with 5111, and both before 131 with 1111.
    EXPECT_EQ(rows[0].tkdu, "3331");
    EXPECT_EQ(rows[0].stno, Decimal(10));
    EXPECT_EQ(rows[0].diengiai, text::padRight("Thue GTGT", 45));
    EXPECT_EQ(rows[1].tkdu, "5111");
    EXPECT_EQ(rows[1].stno, Decimal(600));
    EXPECT_EQ(rows[1].stco, Decimal());
    EXPECT_EQ(rows[1].diengiai, text::padRight("Doanh thu ban hang", 45));
    EXPECT_EQ(rows[2].tkdu, "131");
    EXPECT_EQ(rows[2].stco, Decimal(50));
    EXPECT_EQ(rows[2].diengiai, std::string(45, ' '));  // a pair without a standard entry
    EXPECT_EQ(rows[0].opening, amounts(1000, 0));
    EXPECT_EQ(rows[1].opening, amounts(0, 0));
    // 1000 + 10 + 600 - 50 = 1560, on the last row only, just as the opening of 1000 is on the
    // first only.
    EXPECT_EQ(rows[2].closing, amounts(1560, 0));
    // A summary row may stand for several vouchers, so it carries no number and no date of any one
    // of them.
    for (const LedgerRow& row : rows) {
        EXPECT_EQ(row.soct, "");
        EXPECT_EQ(row.no, "");
        EXPECT_TRUE(row.ngayct.isBlank());
    }
}

// The pair has a direction: 1111 to 1112 and 1112 to 1111 stay two rows and are not merged. On
// each, both sides hold the amount and the contra account is the credit one. The closing is 100 +
// 75 - 30 - 75 = 70, as the inner movements cancel.
TEST(SummaryLedger, AParentsInnerPairIsOneRowWithBothSides) {
    const BookPeriod period =
        testing::period(cashChart(), {Line("1111", "1112", 70), Line("1112", "1111", 5)});
    const auto rows = summary(period, choice("111", "111", "C", "K"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].tkdu, "1112");
    EXPECT_EQ(rows[0].stno, Decimal(70));
    EXPECT_EQ(rows[0].stco, Decimal(70));
    EXPECT_EQ(rows[1].tkdu, "1111");
    EXPECT_EQ(rows[1].stno, Decimal(5));
    EXPECT_EQ(rows[1].closing, amounts(70, 0));
}

// Here the existence of a line decides, not its amount. 1121 and 131 share a line of zero and are
// listed, while 1111 has an opening of 100 but no line and is not. A filter shared with the
// detailed ledger would break one of the two.
TEST(SummaryLedger, ListsOnlyAccountsWithLinesWhateverTheirAmounts) {
    const BookPeriod period = testing::period({leaf("1111", 100, 0), leaf("1121"), leaf("131")},
                                              {Line("1121", "131", 0)});
    EXPECT_EQ(blockAccounts(summary(period, choice("1111", "131"))),
              (std::vector<std::string>{"1121", "131"}));
    // The detailed ledger lists the opening-only 1111 and leaves out the zero lines.
    EXPECT_EQ(blockAccounts(detailed(period, choice("1111", "131"))),
              (std::vector<std::string>{"1111"}));
}

// Local and foreign figures are closed separately and may end on opposite sides. Local: 230000 +
// 120000 - 400000 = -50000, a credit of 50000. Foreign: 10 + 5 - 3 = 12 in debit.
TEST(SummaryLedger, ClosesTheForeignFiguresFromTheForeignOpeningAndMovements) {
    const BookPeriod period = testing::period(
        {testing::foreignLeaf("1122", 230000, 0, "10", "0"), leaf("131")},
        {Line("1122", "131", 120000).foreign("5"), Line("131", "1122", 400000).foreign("3")});
    const auto rows = summary(period, choice("1122", "1122", "K", "C", BookCurrency::Foreign));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows.back().closing, amounts(0, 50000, "12", "0"));
    for (const LedgerRow& row : rows) EXPECT_EQ(row.dvnt, "USD");
    // 120000 / 5 = 24000, the same rule as for a detailed row.
    EXPECT_EQ(rows[0].tygia, money("24000"));
}

}  // namespace
}  // namespace quvel::ledger
