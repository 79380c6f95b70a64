// socai_ct_ngay, the detailed ledger between two dates, over three small months made in code with
// closing day 25 (figures worked out by hand): the start-date balance from the first merged
// month's opening and its lines before the from-date, written into TKTH_NHAP and TKTH; the lines
// from the from-date to the to-date listed (the to-date in, the next day out); a from-date past
// the closing day starting the merge at the next month; and, on values, a parent opening with its
// leaves' balances on each side and an account without lines in the dates.
#include "rangereports/range_ledger_dates.h"

#include <gtest/gtest.h>

#include "ledger/book_period_builder.h"
#include "ledger/ledger_rows_detailed.h"
#include "ledger/start_date_balances.h"
#include "platform/text/compare.h"
#include "platform/text/format.h"
#include "platform/text/literal.h"
#include "rangereports/range_book_fixture.h"
#include "rangereports/range_report_programs.h"
#include "shell/program_host.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using testing::addRows;
using testing::chartRow;
using testing::postingLine;
using testing::rowsOf;

constexpr Period kJan{1, 2024}, kFeb{2, 2024}, kMar{3, 2024};

class RangeLedgerDatesTest : public ::testing::Test, public testing::RangeBookMonths {
  protected:
    RangeLedgerDatesTest() : RangeBookMonths(25) {
        const auto chart = [](const char* cash, const char* sales) {
            return std::vector<testing::Fields>{chartRow("1111", "Tiền Việt Nam", false, cash),
                                                chartRow("131", "Phải thu", false),
                                                chartRow("5111", "Doanh thu", false, "0", sales),
                                                chartRow("4111", "Vốn góp", false, "0", "1000")};
        };
        addRows(data(), "TK", kJan, chart("1000", "0"));
        addRows(data(), "TK", kFeb, chart("1300", "300"));
        addRows(data(), "TK", kMar, chart("1255", "305"));
        // With closing day 25 February's table holds 26/01 to 25/02.
        addRows(data(), "CTCT", kJan,
                {postingLine("PT", "0001", "20240105", "1111", "5111", "100"),
                 postingLine("PT", "0002", "20240112", "1111", "5111", "200")});
        addRows(data(), "CTCT", kFeb,
                {postingLine("PT", "0003", "20240126", "1111", "5111", "5"),
                 postingLine("PC", "0004", "20240130", "131", "1111", "50")});
        addRows(data(), "CTCT", kMar,
                {postingLine("PT", "0005", "20240320", "1111", "5111", "10"),
                 postingLine("PT", "0006", "20240321", "1111", "5111", "7")});
    }
    Status run() { return socai_ct_ngay(set.context, set.reports, set.dialogs); }
};

TEST_F(RangeLedgerDatesTest, TheLedgerOpensAtTheFromDateAndListsLinesUpToTheToDate) {
    const struct {
        Date from, to;
        const char* startBalance;
        std::vector<std::string> rows;  // soct stno stco nodk codk nock cock
    } cases[] = {
        // 10/01: January's opening and its line of 05/01.
        {Date(2024, 1, 10),
         Date(2024, 3, 20),
         "1100",
         {"0002 200 0 1100 0 0 0", "0003 5 0 0 0 0 0", "0004 0 50 0 0 0 0",
          "0005 10 0 0 0 1265 0"}},
        // 27/01 lies past the closing day: the merge starts at February, whose 26/01 line is
        // earlier than the from-date.
        {Date(2024, 1, 27),
         Date(2024, 3, 20),
         "1305",
         {"0004 0 50 1305 0 0 0", "0005 10 0 0 0 1265 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text::formatDate(c.from));
        set.dialogs.then(testing::dateRange(c.from, c.to));
        set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("1111", "1111"));
        ASSERT_TRUE(run());
        EXPECT_EQ(rowsOf(work(), {"soct", "stno", "stco", "nodk", "codk", "nock", "cock"}), c.rows);
        for (const auto& month : testing::openTableRows(work(), {"thang"})) EXPECT_EQ(month[0], "");
        EXPECT_EQ(rowsOf(data() / "TKTH_NHAP.DBF", {"sotk", "sdno", "sdco"}),
                  (std::vector<std::string>{std::string("1111 ") + c.startBalance + " 0"}));
        // TKTH holds the start-date balance for the range's account, the others untouched.
        EXPECT_EQ(rowsOf(data() / "TKTH.DBF", {"sotk", "sdno"})[0],
                  std::string("1111 ") + c.startBalance);
        EXPECT_EQ(set.reports.shown().back().name, "socai_ct_ngay");
        EXPECT_FALSE(testing::composeShown(set, work()).pages.empty());
        const std::string* title = set.reports.shown().back().parameters.find("kybc");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(*title, text::vni("Töø ngaøy ") + text::formatDate(c.from) +
                              text::vni(" ñeán ngaøy ") + "20/03/2024");
    }
}

TEST_F(RangeLedgerDatesTest, BothSwitchesOnPrintTheTwoCurrencyLayout) {
    set.dialogs.then(testing::dateRange(Date(2024, 1, 10), Date(2024, 3, 20)));
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("1111", "1111", "K", "C", "C", "C"));
    ASSERT_TRUE(run());
    EXPECT_EQ(set.reports.shown().back().name, "socai_ctnt1_ngay");
    // The two progress forms: the start-date balances, then the listing.
    const auto& progresses = set.prompter.progresses();
    ASSERT_GE(progresses.size(), 2u);
    EXPECT_EQ(progresses[progresses.size() - 2]->messages.back(),
              text::vni("Chöông trình ñang tính soá dö taøi khoaûn: 1111 ngaøy 10/01/2024"));
    EXPECT_EQ(progresses.back()->messages.back(),
              text::vni("Chöông trình ñang laäp soå caùi chi tieát taøi khoaûn: 1111 töø ngaøy ") +
                  "10/01/2024->20/03/2024");
    EXPECT_FALSE(testing::composeShown(set, work()).pages.empty());
}

TEST_F(RangeLedgerDatesTest, AnInvertedDateRangeIsRefused) {
    set.dialogs.then(testing::dateRange(Date(2024, 3, 20), Date(2024, 1, 10)));
    ASSERT_TRUE(run());
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_EQ(set.prompter.boxes()[0].text, text::vni("Ngaøy khoâng hôïp leä! "));
    EXPECT_TRUE(set.dialogs.openedAs<ledger::KhoangTkNt>().empty());
}

TEST_F(RangeLedgerDatesTest, IsRegisteredWithTheDateDialogsVariables) {
    shell::ProgramHost host(set.context, set.reports, set.dialogs);
    registerRangeBookPrograms(host);
    const auto* runnable = set.registry.runnable("socai_ct_ngay");
    ASSERT_NE(runnable, nullptr);
    EXPECT_EQ(runnable->fields, (std::vector<std::string>{"ngay1", "ngay2", "sotk1", "sotk2",
                                                          "cap1", "cap2", "bcnt1", "bcnt2"}));
}

TEST(StartDateBalances, AParentOpensWithItsLeavesBalancesOnEachSide) {
    using testing::amounts;
    using testing::leaf;
    using testing::Line;
    const ledger::BookPeriod gathered = testing::period(
        {testing::parentAccount("111"), leaf("1111", 80, 0), leaf("1112", 0, 30), leaf("5111")},
        {Line("1111", "5111", 20).on(1), Line("1111", "5111", 5).on(20)});
    const auto balances = ledger::startDateBalances(gathered, {"111", "111"}, Date(2024, 3, 15));
    ASSERT_EQ(balances.size(), 3u);
    EXPECT_EQ(balances[0].balance, amounts(70, 0));  // the parent's own, netted
    EXPECT_EQ(balances[1].balance, amounts(100, 0));
    EXPECT_EQ(balances[2].balance, amounts(0, 30));
    const ledger::BookPeriod dates =
        ledger::betweenDates(gathered, balances, Date(2024, 3, 15), Date(2024, 3, 31));
    Progress none;
    const auto rows = ledger::detailedLedgerRows(
        dates, {{"111", "111"}, ledger::levelSwitches("C", "C"), ledger::BookCurrency::Local}, none,
        ledger::LedgerLineOrder::DateSortKindNumber);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].sotk, "111");
    EXPECT_EQ(rows[0].opening, amounts(100, 30));
    EXPECT_EQ(rows[0].closing, amounts(75, 0));
    // 1112 has no line in the dates: one row, closing on its start-date balance.
    EXPECT_EQ(rows[2].sotk, "1112");
    EXPECT_EQ(rows[2].opening, amounts(0, 30));
    EXPECT_EQ(rows[2].closing, amounts(0, 30));
}

}  // namespace
}  // namespace quvel::rangereports
