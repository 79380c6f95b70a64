// The ledgers over a range of months on small ranges built as values: the detailed ledger's line
// order, its rows' months and the month-by-month restatement (a month without lines, a parent's
// openings not netted, an opening-only account), the account range with and without parents,
// descriptions, and the summary ledger over the same lines.
#include <gtest/gtest.h>

#include "ledger/book_period_builder.h"
#include "ledger/ledger_rows_detailed.h"
#include "ledger/ledger_rows_summary.h"
#include "ledger/month_restatement.h"
#include "support/scripted_prompter.h"

namespace quvel::ledger {
namespace {

using testing::amounts;
using testing::blockAccounts;
using testing::leaf;
using testing::Line;
using testing::money;
using testing::parentAccount;

// The tests below show what the two switches do: with "C" the first lists parent accounts and the
// second leaf accounts, and "K" leaves them out. The defaults therefore list leaves only, in local
// currency.
LedgerChoice choice(std::string from, std::string to, const char* cap1 = "K",
                    const char* cap2 = "C", BookCurrency currency = BookCurrency::Local) {
    return {{std::move(from), std::move(to)}, levelSwitches(cap1, cap2), currency};
}

// The range ledger as the program builds it: range order, then the month-by-month pass.
std::vector<LedgerRow> rangeDetailed(const BookPeriod& period, const LedgerChoice& choice) {
    Progress none;
    std::vector<LedgerRow> rows =
        detailedLedgerRows(period, choice, none, LedgerLineOrder::DateSortKindNumber);
    // This pass works in place and needs the rows already in range order, because each month opens
    // on what the month before closed with.
    restateByMonth(rows);
    return rows;
}

// A line of a month of 2024 on day `day`, stamped with its month.
BookLine monthLine(std::string tkno, std::string tkco, long long amount, int month, int day,
                   std::string soct = "0001") {
    // The voucher is always of kind PT with sort code "03"; a test about ordering has to overwrite
    // both afterwards.
    BookLine line = Line(std::move(tkno), std::move(tkco), amount).voucher("PT", "03", soct);
    line.ngayct = Date(2024, month, day);
    // The stamp comes from the same month as the date, so the two cannot disagree. Months below 10
    // get a leading zero: 3 gives "03/2024".
    line.thang = (month < 10 ? "0" : "") + std::to_string(month) + "/2024";
    return line;
}

// Account 1111 opens at 500; January adds 200 and takes 300, closing at 400. February's only line
// is between 131 and 5111, so it makes no row here, and March opens on 400 and closes at 450.
TEST(RangeDetailedLedger, MarchOpensOnJanuarysClosingAndFebruaryHasNoRows) {
    const BookPeriod period = testing::period(
        {leaf("1111", 500, 0), leaf("131"), leaf("5111")},
        {monthLine("1111", "5111", 200, 1, 5), monthLine("131", "1111", 300, 1, 20, "0002"),
         monthLine("131", "5111", 999, 2, 3, "0003"), monthLine("1111", "131", 50, 3, 9, "0004")});
    const auto rows = rangeDetailed(period, choice("1111", "1111"));
    ASSERT_EQ(rows.size(), 3u);
    struct Expected {
        const char* thang;
        BookAmounts opening, closing;
    };
    // Every row repeats the opening and closing of its whole month, not a running balance, so
    // January's two rows show the same figures.
    const Expected expected[] = {{"01/2024", amounts(500, 0), amounts(400, 0)},
                                 {"01/2024", amounts(500, 0), amounts(400, 0)},
                                 {"03/2024", amounts(400, 0), amounts(450, 0)}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].thang, expected[i].thang);
        EXPECT_EQ(rows[i].opening, expected[i].opening);
        EXPECT_EQ(rows[i].closing, expected[i].closing);
    }
}

TEST(RangeDetailedLedger, ParentOpensGrossAndItsNextMonthOpensNetted) {
    // 1111 opens debit 100, 1112 credit 30; January's lines on 111 net to zero.
    const BookPeriod period = testing::period(
        {parentAccount("111"), leaf("1111", 100, 0), leaf("1112", 0, 30), leaf("5111")},
        {monthLine("1111", "5111", 40, 1, 5), monthLine("5111", "1112", 40, 1, 6, "0002"),
         monthLine("1111", "5111", 10, 2, 7, "0003")});
    const auto rows = rangeDetailed(period, choice("111", "111", "C", "K"));
    ASSERT_EQ(rows.size(), 3u);
    // The first month shows the leaves' openings side by side, 100 debit and 30 credit. January
    // moves 40 on each side, so it closes netted at 70; February opens on that 70 and its 10 makes
    // 80.
    EXPECT_EQ(rows[0].opening, amounts(100, 30));
    EXPECT_EQ(rows[1].closing, amounts(70, 0));
    EXPECT_EQ(rows[2].thang, "02/2024");
    EXPECT_EQ(rows[2].opening, amounts(70, 0));
    EXPECT_EQ(rows[2].closing, amounts(80, 0));
}

TEST(RangeDetailedLedger, OpeningOnlyAccountGetsOneRowClosingOnOneSide) {
    const auto rows =
        rangeDetailed(testing::period({leaf("1111", 100, 130)}, {}), choice("1111", "1111"));
    ASSERT_EQ(rows.size(), 1u);
    // With no line to take a month from, the row's month stays empty.
    EXPECT_EQ(rows[0].thang, "");
    EXPECT_EQ(rows[0].opening, amounts(100, 130));
    // The opening keeps both sides as given, but the closing is netted onto the larger one: 130 -
    // 100 leaves 30 credit.
    EXPECT_EQ(rows[0].closing, amounts(0, 30));
}

TEST(RangeDetailedLedger, AnAccountOpeningAtZeroIsListedFromItsFirstLine) {
    const auto rows = rangeDetailed(
        testing::period({leaf("1111"), leaf("5111")}, {monthLine("1111", "5111", 70, 2, 1)}),
        choice("1111", "1111"));
    // One row in all: a zero opening gets no row of its own, and the single row is the voucher
    // line itself.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].soct, "0001");
    EXPECT_EQ(rows[0].opening, amounts(0, 0));
    EXPECT_EQ(rows[0].closing, amounts(70, 0));
}

TEST(RangeDetailedLedger, ANegativeLineCannotHideAnActiveAccount) {
    // Debit 50 and a credit of -50: the four figures sum to 0, the closing is 100.
    const auto rows = rangeDetailed(
        testing::period({leaf("1111"), leaf("5111")}, {monthLine("1111", "5111", 50, 1, 2),
                                                       monthLine("5111", "1111", -50, 1, 3)}),
        choice("1111", "1111"));
    ASSERT_EQ(rows.size(), 2u);
    // Taking away a credit of -50 adds 50, so the closing is 0 + 50 + 50 = 100.
    EXPECT_EQ(rows[1].closing, amounts(100, 0));
}

TEST(RangeDetailedLedger, LinesGoByDateThenSortCodeKindAndNumber) {
    std::vector<BookLine> lines;
    const struct {
        const char* loaict;
        const char* sapxep;
        const char* soct;
        int day;
    } stamps[] = {{"PT", "03", "0009", 4},
                  {"PC", "05", "0001", 4},
                  {"BT", "03", "0002", 4},
                  {"PT", "03", "0001", 4},
                  {"PT", "01", "0005", 2}};
    for (const auto& s : stamps) {
        BookLine line = monthLine("1111", "5111", 1, 1, s.day, s.soct);
        line.loaict = s.loaict;
        line.sapxep = s.sapxep;
        lines.push_back(line);
    }
    const auto rows =
        rangeDetailed(testing::period({leaf("1111"), leaf("5111")}, lines), choice("1111", "1111"));
    std::vector<std::string> order;
    for (const LedgerRow& row : rows) order.push_back(row.loaict + row.sapxep + row.soct);
    EXPECT_EQ(order, (std::vector<std::string>{"PT010005", "BT030002", "PT030001", "PT030009",
                                               "PC050001"}));
}

TEST(RangeDetailedLedger, TheAccountRangeTakesTheParentOnlyWhenItIsInRange) {
    // There are no lines, so the accounts are listed for their openings alone. The parent is given
    // no figures of its own and appears on the strength of its leaves' 10 and 20.
    const BookPeriod period =
        testing::period({parentAccount("131"), leaf("1311", 10, 0), leaf("1312", 20, 0)}, {});
    const struct {
        const char* from;
        const char* to;
        const char* cap1;
        std::vector<std::string> blocks;
    } cases[] = {
        {"131", "131", "C", {"131", "1311", "1312"}},
        {"131", "131", "K", {"1311", "1312"}},
        {"1311", "1312", "C", {"1311", "1312"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + ".." + c.to + " cap1 " + c.cap1);
        EXPECT_EQ(blockAccounts(rangeDetailed(period, choice(c.from, c.to, c.cap1, "C"))),
                  c.blocks);
    }
}

TEST(RangeDetailedLedger, DescriptionNamesTheCustomerOnlyWhenThereIsOne) {
    BookLine withCustomer = monthLine("131", "5111", 10, 1, 2);
    // The trailing spaces must be trimmed before the customer code is added, or the result would
    // have a gap wider than one space.
    withCustomer.diengiai = "Ban hang  ";
    withCustomer.makh = "KH01";
    BookLine without = monthLine("131", "5111", 20, 1, 3, "0002");
    without.diengiai = "Ban le";
    const auto rows =
        rangeDetailed(testing::period({leaf("131"), leaf("5111")}, {withCustomer, without}),
                      choice("131", "131"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].diengiai, "Ban hang (KH01)");
    EXPECT_EQ(rows[1].diengiai, "Ban le");
}

TEST(RangeDetailedLedger, ALineInsideAParentFillsBothSidesOnOneRow) {
    const auto rows =
        rangeDetailed(testing::period({parentAccount("111"), leaf("1111"), leaf("1112")},
                                      {monthLine("1112", "1111", 25, 1, 2)}),
                      choice("111", "111", "C", "K"));
    // Debit 1112 and credit 1111 both lie under 111, so one posting moves the parent on both
    // sides. It must stay one row with 25 on each side and a closing of 0; the account shown
    // opposite is the credit one.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].stno, Decimal(25));
    EXPECT_EQ(rows[0].stco, Decimal(25));
    EXPECT_EQ(rows[0].tkdu, "1111");
    EXPECT_EQ(rows[0].no, "0001");
    EXPECT_EQ(rows[0].co, "0001");
    EXPECT_EQ(rows[0].closing, amounts(0, 0));
}

TEST(RangeSummaryLedger, PairRowsAddUpToTheMovementsOverEveryMonth) {
    const BookPeriod period = testing::period(
        {leaf("1111", 100, 0), leaf("131"), leaf("5111")},
        {monthLine("1111", "5111", 10, 1, 2), monthLine("1111", "5111", 15, 3, 2, "0002"),
         monthLine("1111", "131", 7, 2, 2, "0003"), monthLine("131", "1111", 40, 3, 4, "0004")});
    Progress none;
    const std::vector<StandardEntry> entries = {{"1111", "5111", "Thu tien ban hang"}};
    const auto rows = summaryLedgerRows(period, entries, choice("1111", "1111"), none);
    // Rows are grouped by debit and credit account over the whole range, and the joined texts
    // compare as strings: "1111131" before "11115111" before "1311111".
    ASSERT_EQ(rows.size(), 3u);
    // 1111/131, 1111/5111, 131/1111 in the order of the joined pair texts.
    EXPECT_EQ(rows[0].tkdu, "131");
    EXPECT_EQ(rows[0].stno, Decimal(7));
    EXPECT_EQ(rows[1].tkdu, "5111");
    // January's 10 and March's 15 fall on the same pair and are added into one row.
    EXPECT_EQ(rows[1].stno, Decimal(25));
    EXPECT_EQ(text::trimRight(rows[1].diengiai), "Thu tien ban hang");
    EXPECT_EQ(rows[2].tkdu, "131");
    EXPECT_EQ(rows[2].stco, Decimal(40));
    // A pair missing from the catalog gets 45 blanks; no row carries a month.
    EXPECT_EQ(rows[0].diengiai, std::string(45, ' '));
    for (const LedgerRow& row : rows) EXPECT_EQ(row.thang, "");
    EXPECT_EQ(rows[0].opening, amounts(100, 0));
    // The closing covers all months at once: 100 + 7 + 25 - 40 = 92.
    EXPECT_EQ(rows[2].closing, amounts(92, 0));
}

TEST(RangeSummaryLedger, AForeignClosingFallsOnItsOwnSide) {
    BookAccount account = testing::foreignLeaf("1122", 0, 0, "100", "0");
    BookLine line = monthLine("5111", "1122", 0, 1, 3);
    // The local amount is 0 and only the foreign amounts are set, so the row and its closing can
    // come only from the foreign figures.
    line.stcont = money("30");
    line.stnont = money("30");
    Progress none;
    const auto rows =
        summaryLedgerRows(testing::period({account, leaf("5111")}, {line}), {},
                          choice("1122", "1122", "K", "C", BookCurrency::Foreign), none);
    ASSERT_EQ(rows.size(), 1u);
    // The last two figures are foreign debit and credit: the opening debit of 100 less the credit
    // of 30 leaves 70 on the debit side, and the local figures stay 0.
    EXPECT_EQ(rows[0].closing, amounts(0, 0, "70", "0"));
}

}  // namespace
}  // namespace quvel::ledger
