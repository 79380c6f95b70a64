// The trial-balance build: its rows over a chart and its lines given as values (a table of the
// cases that matter, each with the rows it must give and the accounts it must leave out), the
// sums per account searched by beginning, and the build over real TK and CTCT tables with its
// progress form.
#include "ledger/trial_balance.h"

#include <gtest/gtest.h>

#include <sstream>

#include "data/account_table.h"
#include "platform/table/table.h"
#include "platform/text/literal.h"
#include "shell/roll/roll_fixture.h"
#include "support/scripted_prompter.h"
#include "support/temp_dir.h"

namespace quvel::ledger {
namespace {

// An account that carries its own opening, debit first and then credit. Its level text is what the
// build tells leaves from parents by.
ChartAccount leaf(std::string sotk, long long sdno = 0, long long sdco = 0) {
    return {sotk, text::vni("Taøi khoaûn ") + sotk, text::vni("Con"), sdno, sdco};
}

// A parent with an opening of its own, which the build must not count.
ChartAccount parent(std::string sotk, long long sdno = 0, long long sdco = 0) {
    // The level text has blanks at its end, as a padded field gives it. The build must still take
    // the account for a parent, and the row shows the text trimmed.
    return {sotk, text::vni("Nhoùm ") + sotk, text::vni("Meï  "), sdno, sdco};
}

// One posting: the amount goes to the debit of tkno and to the credit of tkco.
struct Line {
    std::string tkno, tkco;
    long long amount;
};

// "sotk nodk codk psno psco nock cock"
std::string shown(const TrialBalanceRow& row) {
    std::ostringstream out;
    out << row.sotk;
    // No decimals are shown, so the cases keep to whole amounts.
    for (Decimal value : {row.nodk, row.codk, row.psno, row.psco, row.nock, row.cock})
        out << " " << value.toFixed(0);
    return out.str();
}

// Turns a chart and its lines into one text per listed row. The title goes in as "T" but is not
// part of the text, so titles are checked in tests of their own.
std::vector<std::string> build(const std::vector<ChartAccount>& chart,
                               const std::vector<Line>& lines, bool parents, bool leaves,
                               bool totals = false) {
    AccountSums sums;
    for (const Line& line : lines) sums.addLine(line.tkno, line.tkco, line.amount, line.amount);
    // The lines are all added before finish, and the sums are handed to the build after it.
    sums.finish();
    Progress none;
    std::vector<std::string> rows;
    for (const auto& row : trialBalanceRows(chart, sums, {parents, leaves, "T", totals}, none))
        rows.push_back(shown(row));
    return rows;
}

struct Case {
    const char* name;
    std::vector<ChartAccount> chart;  // in number order
    std::vector<Line> lines;
    bool parents, leaves;
    std::vector<std::string> rows;
};

// A closing is the opening plus the movement, netted to one side. Account 1388 opens with 700
// debit and 200 credit and is debited 100, so it closes at 700 - 200 + 100 = 600 debit. Account
// 331 opens with 250 credit and is debited 250, which leaves 0 on both sides.
std::vector<Case> cases() {
    // A parent takes its opening from the leaves below it: 100 debit and 40 credit give 60 debit
    // for 111. Its movement comes from the account numbers beginning with its own, in the chart or
    // not, so 64 has 80 from 6419 and 20 from 6411. For 33 the opening is 100 credit and the
    // movement 60 debit and 60 + 10 credit, closing at 110 credit.
    return {
        {"a parent whose leaves' openings cancel out is listed with zeros",
         {parent("131"), leaf("1311", 500, 0), leaf("1312", 0, 500)},
         {},
         true,
         true,
         {"131 0 0 0 0 0 0", "1311 500 0 0 0 500 0", "1312 0 500 0 0 0 500"}},
        {"a leaf keeps both opening sides as stored, its closing is one-sided",
         {leaf("1388", 700, 200)},
         {{"1388", "1111", 100}},
         false,
         true,
         {"1388 700 200 100 0 600 0"}},
        {"a move between two leaves of one parent shows on both sides of the parent only",
         {parent("511"), leaf("5111"), leaf("5112")},
         {{"5111", "5112", 300}},
         true,
         true,
         {"511 0 0 300 300 0 0", "5111 0 0 300 0 300 0", "5112 0 0 0 300 0 300"}},
        {"a leaf without opening or posting is left out",
         {leaf("1111", 100), leaf("1112")},
         {},
         false,
         true,
         {"1111 100 0 0 0 100 0"}},
        {"leaves only",
         {parent("111"), leaf("1111", 100), leaf("1112", 0, 40)},
         {},
         false,
         true,
         {"1111 100 0 0 0 100 0", "1112 0 40 0 0 0 40"}},
        {"parents only, the opening netted to one side",
         {parent("111"), leaf("1111", 100), leaf("1112", 0, 40)},
         {},
         true,
         false,
         {"111 60 0 0 0 60 0"}},
        {"a closing of exactly 0 writes 0 on both sides and the account is still listed",
         {leaf("331", 0, 250)},
         {{"331", "1111", 250}},
         false,
         true,
         {"331 0 250 250 0 0 0"}},
        {"a parent's own stored opening and the parents below it are not counted",
         {parent("1", 999, 1), parent("11", 5000, 0), leaf("111", 100), leaf("112", 30)},
         {},
         true,
         false,
         {"1 130 0 0 0 130 0", "11 130 0 0 0 130 0"}},
        {"a line on an account the chart lacks still counts in its parents",
         {parent("64"), leaf("6411"), leaf("6412")},
         {{"6419", "1111", 80}, {"6411", "1111", 20}},
         true,
         true,
         {"64 0 0 100 0 100 0", "6411 0 0 20 0 20 0"}},
        {"a leaf takes only the lines on its own number, not on a longer one",
         {leaf("1121"), leaf("11211")},
         {{"11211", "3311", 40}},
         false,
         true,
         {"11211 0 0 40 0 40 0"}},
        {"a parent moved on both sides nets them in its closing",
         {parent("33"), leaf("331", 0, 100), leaf("333")},
         {{"331", "333", 60}, {"1111", "331", 10}},
         true,
         false,
         {"33 0 100 60 70 0 110"}},
        {"neither level switched on lists nothing",
         {parent("111"), leaf("1111", 100)},
         {},
         false,
         false,
         {}},
    };
}

// The case's name goes with the failure, and the loop carries on to the other cases.
TEST(TrialBalanceRows, FollowTheCases) {
    for (const Case& c : cases())
        EXPECT_EQ(build(c.chart, c.lines, c.parents, c.leaves), c.rows) << c.name;
}

// The totals row (blank number, so its line begins with a blank) over the level-1 accounts,
// worked out by hand for each pair of switches.
TEST(TrialBalanceRows, EndWithTheTotalsOfTheLevelOneAccounts) {
    // One expected total serves the different switch settings, because the totals do not depend on
    // which levels are listed.
    struct TotalsCase {
        const char* name;
        std::vector<ChartAccount> chart;
        std::vector<Line> lines;
        std::string total;  // whichever levels are listed
    };
    // An account with no parent in the chart is itself at level 1. In the second case 1388 gives
    // 700 and 200, and 411 nets 600 - 100 to 500 credit, so both sides open at 700; they close at
    // 550 each. In the last case 9999 is not in the chart, so its debit of 30 is missing from the
    // total while the credit on 1111 is there: 0 against 30.
    const std::vector<TotalsCase> totalsCases = {
        {"an account three levels down counts once, under its level-1 account",
         {leaf("1111", 100), parent("333"), parent("3331"), leaf("33311", 0, 100)},
         {{"1111", "33311", 40}},
         " 100 100 40 40 140 140"},
        {"a level-1 leaf keeps both opening sides, a level-1 parent nets them",
         {leaf("1388", 700, 200), parent("411"), leaf("4111", 0, 600), leaf("4118", 100, 0)},
         {{"1388", "4111", 50}},
         " 700 700 50 50 550 550"},
        {"a parent's own stored opening is not counted",
         {parent("111", 999, 0), leaf("1111", 300), leaf("4111", 0, 300)},
         {},
         " 300 300 0 0 300 300"},
        {"a line on an account outside the chart leaves the sides apart",
         {parent("111"), leaf("1111", 100), leaf("4111", 0, 100)},
         {{"9999", "1111", 30}},
         " 100 100 0 30 70 100"},
    };
    for (const auto& c : totalsCases)
        for (const auto& [parents, leaves] :
             {std::pair{true, true}, std::pair{true, false}, std::pair{false, true}}) {
            const auto rows = build(c.chart, c.lines, parents, leaves, true);
            ASSERT_FALSE(rows.empty()) << c.name;
            EXPECT_EQ(rows.back(), c.total) << c.name << " " << parents << leaves;
            // The expected list is the one built without totals plus the total line, so the switch
            // may add one row at the end and change nothing else.
            EXPECT_EQ(rows, [&] {
                auto without = build(c.chart, c.lines, parents, leaves);
                without.push_back(c.total);
                return without;
            }()) << c.name;
        }
    // Nothing listed: no totals row either, so the program still says there is no data.
    EXPECT_TRUE(build({leaf("1111", 100)}, {}, false, false, true).empty());
    // Both levels are on here, but the account has neither opening nor movement. It is left out,
    // and with it the totals row.
    EXPECT_TRUE(build({leaf("1111")}, {}, true, true, true).empty());

    // The texts of the totals row, which the shortened rows above do not show: it has a name of
    // its own and carries the title like the other rows.
    AccountSums sums;
    sums.finish();
    Progress none;
    const auto rows = trialBalanceRows({leaf("1111", 5)}, sums,
                                       {true, true, text::vni("Thaùng 03/2024"), true}, none);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].sotk, "");
    EXPECT_EQ(rows[1].maxl, "");
    EXPECT_EQ(rows[1].tentk, text::vni("Toång coäng"));
    EXPECT_EQ(rows[1].tieude, text::vni("Thaùng 03/2024"));
}

TEST(TrialBalanceRows, CarryTheChartsTextsAndTheTitle) {
    AccountSums sums;
    sums.finish();
    Progress none;
    // The parent has no figures of its own and is listed through the 5 on its leaf.
    const auto rows = trialBalanceRows({parent("111"), leaf("1111", 5)}, sums,
                                       {true, true, text::vni("Thaùng 03/2024")}, none);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].maxl, text::vni("Meï"));  // trimmed
    EXPECT_EQ(rows[0].tentk, text::vni("Nhoùm 111"));
    EXPECT_EQ(rows[1].maxl, text::vni("Con"));
    for (const auto& row : rows) EXPECT_EQ(row.tieude, text::vni("Thaùng 03/2024"));
}

// The amounts are powers of ten, so each digit of a sum tells which line went in. Debits under 111
// are 1 + 10 + 100 = 111, and credits under 11 are 10 + 100 + 1000 = 1110.
TEST(AccountSums, FindAnAccountExactlyOrEveryAccountBeginningWithAPrefix) {
    AccountSums sums;
    // The numbers come padded as a table field gives them. The blanks must not count, or the
    // search for "111" below would miss this line.
    sums.addLine("111     ", "12      ", 1, 1);
    sums.addLine("1111", "1121", 10, 10);
    sums.addLine("1112", "112", 100, 100);
    sums.addLine("12", "1111", 1000, 1000);
    sums.finish();
    // An exact search leaves out the longer numbers: 111 has its own 1 and nothing from 1111 or
    // 1112.
    EXPECT_EQ(sums.exact("111"), (Movement{1, 0}));
    EXPECT_EQ(sums.exact("1111    "), (Movement{10, 1000}));
    EXPECT_EQ(sums.exact("113"), (Movement{}));
    EXPECT_EQ(sums.underPrefix("111"), (Movement{111, 1000}));
    EXPECT_EQ(sums.underPrefix("11"), (Movement{111, 1110}));
    EXPECT_EQ(sums.underPrefix("1"), (Movement{1111, 1111}));
    EXPECT_EQ(sums.underPrefix(""), (Movement{1111, 1111}));
    // No number begins with 13 or with 2. Both lie past the last account, 12, so the search must
    // cope with reaching the end.
    EXPECT_EQ(sums.underPrefix("13"), (Movement{}));
    EXPECT_EQ(sums.underPrefix("2"), (Movement{}));
}

// Blanks around the letter are ignored, but its case is not: a small c leaves the switch off.
TEST(SwitchOn, OnlyForC) {
    EXPECT_TRUE(switchOn("C"));
    EXPECT_TRUE(switchOn(" C "));
    EXPECT_FALSE(switchOn("c"));
    EXPECT_FALSE(switchOn("K"));
    EXPECT_FALSE(switchOn(""));
}

// The build over a month's tables as the program opens them: the chart by its tag sotk, the
// lines in stored order, every posting line read once.
TEST(BuildTrialBalance, ReadsTheChartInNumberOrderAndTheLinesOnce) {
    quvel::testing::TempDir dir;
    const data::Period month{3, 2024};
    quvel::testing::makeCompany(dir.path(), month);
    // The accounts are stored out of order on purpose, with 1112 ahead of its parent 111, so the
    // result shows whether the order by sotk was followed.
    quvel::testing::addRows(dir.path(), "TK", month,
                            {{{"sotk", "1112"}, {"maxl", text::vni("Con")}, {"sdno", "40"}},
                             {{"sotk", "111"}, {"maxl", text::vni("Meï")}},
                             {{"sotk", "1111"}, {"maxl", text::vni("Con")}, {"sdno", "60"}},
                             {{"sotk", "331"}, {"maxl", text::vni("Con")}, {"sdco", "100"}}});
    quvel::testing::addRows(dir.path(), "CTCT", month,
                            {{{"tkno", "1111"}, {"tkco", "331"}, {"stno", "25"}, {"stco", "25"}},
                             {{"tkno", "331"}, {"tkco", "1112"}, {"stno", "5"}, {"stco", "5"}}});
    auto chart = quvel::testing::openPeriod(dir.path(), "TK", month);
    // The order is set on the chart before the build, which reads the accounts in the order the
    // table gives them.
    ASSERT_TRUE(chart && chart->setOrder("sotk"));
    auto lines = quvel::testing::openPeriod(dir.path(), "CTCT", month);
    ASSERT_TRUE(lines);
    quvel::testing::ScriptedPrompter prompter;
    std::vector<TrialBalanceRow> rows;
    {
        // The progress lives in this block, so its form is closed by the time it is checked below.
        // The rows are copied out for the same reason.
        Progress progress = prompter.startProgress();
        auto built = buildTrialBalance(*chart, *lines, {true, true, ""}, progress);
        ASSERT_TRUE(built) << built.message();
        rows = *built;
    }
    std::vector<std::string> texts;
    for (const auto& row : rows) texts.push_back(shown(row));
    // Account 111 opens at 60 + 40 = 100, moves 25 debit and 5 credit and closes at 120. Account
    // 331 goes from 100 credit to 100 + 25 - 5 = 120 credit, so the two sides agree.
    EXPECT_EQ(texts, (std::vector<std::string>{"111 100 0 25 5 120 0", "1111 60 0 25 0 85 0",
                                               "1112 40 0 0 5 35 0", "331 0 100 5 25 0 120"}));

    ASSERT_EQ(prompter.progresses().size(), 1u);
    const auto& progress = *prompter.progresses()[0];
    // The form counts the four accounts of the chart, not the two lines, and moves one step for
    // each.
    EXPECT_EQ(progress.upper, 4);
    EXPECT_EQ(progress.positions, (std::vector<long>{1, 2, 3, 4}));
    // The first message names 111, the first account in number order, and not the first one
    // stored.
    EXPECT_EQ(progress.messages.front(),
              text::vni("Chöông trình ñang laäp baûng caân ñoái soá phaùt sinh: ") + "111");
    EXPECT_FALSE(progress.open);
}

TEST(BuildTrialBalance, NamesTheFileOfALineTableWithoutAnAmount) {
    quvel::testing::TempDir dir;
    const data::Period month{3, 2024};
    quvel::testing::makeCompany(dir.path(), month);
    // A line table with both account fields but no amounts, so the build gets as far as looking
    // for stno.
    table::RecordLayout odd;
    odd.stem = "ODD";
    odd.fields = {{"tkno", table::FieldType::Character, 8, 0},
                  {"tkco", table::FieldType::Character, 8, 0}};
    quvel::testing::makeTable(dir / "ODD.DBF", odd);
    auto chart = quvel::testing::openPeriod(dir.path(), "TK", month);
    auto lines = table::Table::open(dir / "ODD.DBF");
    ASSERT_TRUE(chart && lines);
    Progress none;
    auto built = buildTrialBalance(*chart, **lines, {true, true, ""}, none);
    ASSERT_FALSE(built);
    // The message has to name both the file and the field, so that the user can tell which table
    // is at fault.
    EXPECT_NE(built.message().find("ODD.DBF"), std::string::npos) << built.message();
    EXPECT_NE(built.message().find("stno"), std::string::npos) << built.message();
}

}  // namespace
}  // namespace quvel::ledger
