// Both trial balances on three demo months (the data-set tool's demo and the month roll): each
// month balances over its leaves and over its level-1 accounts; the range's trial balance has
// the first month's openings, the months' movements summed and the last month's closing; a
// one-month range gives the month's rows; and hledger, given the same openings and lines as a
// journal, finds every leaf's closing and movement.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "ledger/trial_balance_report.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "quvel-dataset/run_tool.h"
#include "rangereports/bang_cdps_nt.h"
#include "statements/bang_cdps.h"
#include "statements/trial_balance_fixture.h"
#include "support/demo_months.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using text::Decimal;

// One account's figures as debit and credit pairs: opening, movement, closing. A default Row has
// zero figures, and the range test uses one for an account that a month does not list.
struct Row {
    std::string sotk, tieude;
    bool parent = false;
    Decimal nodk, codk, psno, psco, nock, cock;
};

// The account rows of a BANG_CDPS file. Its last row must be the totals row (blank number and
// kind, the name "Tổng cộng"), given in *total when asked for and left out of the rows.
std::vector<Row> readRows(const fs::path& file, Row* total = nullptr) {
    std::vector<Row> rows;
    std::vector<std::string> names;
    // The order of the names here fixes the indexes used below: values[1] is the kind, values[2]
    // to values[7] the six figures, values[8] the title and values[9] the name. A column put in
    // the middle shifts them all.
    for (const auto& values : testing::openTableRows(
             file,
             {"sotk", "maxl", "nodk", "codk", "psno", "psco", "nock", "cock", "tieude", "tentk"})) {
        Row row;
        row.sotk = values[0];
        row.parent = text::trimmed(values[1]) == text::vni("Meï");
        // The pointers stand in the same order as the requested figure columns, so values[2] lands
        // in nodk and values[7] in cock.
        Decimal* numbers[] = {&row.nodk, &row.codk, &row.psno, &row.psco, &row.nock, &row.cock};
        // A text that does not parse as a number counts as zero instead of failing the read.
        for (int i = 0; i < 6; ++i) *numbers[i] = Decimal::parse(values[2 + i]).value_or(Decimal());
        row.tieude = values[8];
        names.push_back(values[9]);
        rows.push_back(std::move(row));
    }
    // back() on an empty vector is undefined, so an empty file returns here; *total then keeps
    // what the caller had in it.
    if (rows.empty()) return rows;
    EXPECT_EQ(rows.back().sotk, "");
    EXPECT_EQ(names.back(), text::vni("Toång coäng"));
    // The bound leaves the last row out, because its number has just been checked to be blank.
    for (size_t i = 0; i + 1 < rows.size(); ++i) EXPECT_NE(rows[i].sotk, "") << i;
    // The copy has to come before pop_back(), which destroys the totals row.
    if (total) *total = rows.back();
    rows.pop_back();
    return rows;
}

// If a number came twice, the later row would replace the earlier one.
std::map<std::string, Row> bySotk(const std::vector<Row>& rows) {
    std::map<std::string, Row> map;
    for (const Row& row : rows) map[row.sotk] = row;
    return map;
}

// The tests share one set of demo months. month() and range() both read their result from the same
// trial balance file, so the rows are copied out right after each run, before another run can
// replace them.
class DemoTrialBalances : public ::testing::Test {
  protected:
    // The months are built once for the whole suite; a test that altered the demo's data would
    // change what the tests after it see.
    static void SetUpTestSuite() { s_months = std::make_unique<testing::DemoMonths>(); }
    static void TearDownTestSuite() { s_months.reset(); }

    static fs::path data() { return s_months->dataFolder(); }

    // The month's trial balance as bang_cdps leaves it.
    static std::vector<Row> month(Period period, const char* cap1, const char* cap2,
                                  Row* total = nullptr) {
        // The month to report is set on a local Session, so the two assignments choose the period
        // for this run.
        shell::Session session = s_months->session();
        session._th = data::monthText(period);
        session._nm = data::yearText(period);
        testing::ProgramSet set(session);
        // The answer is queued before the program starts, since the dialog is asked for while it
        // runs. With "C", "K" the rows are parents alone, as the headless test checks.
        set.dialogs.then(testing::levels(cap1, cap2));
        EXPECT_TRUE(statements::bang_cdps(set.context, set.reports, set.dialogs));
        return readRows(ledger::trialBalanceFile(data()), total);
    }
    // The range's trial balance as bang_cdps_nt leaves it.
    static std::vector<Row> range(Period first, Period last, const char* cap1, const char* cap2,
                                  testing::ProgramSet* seen = nullptr, Row* total = nullptr) {
        // A caller that passes its own ProgramSet can look at the reports afterwards; otherwise
        // the local one serves and is dropped on return.
        testing::ProgramSet own(s_months->session());
        testing::ProgramSet& set = seen ? *seen : own;
        // The answers are queued in the order the program asks: first the two months, then the
        // levels. Swapping the two calls would hand each dialog the other's answer.
        set.dialogs.then(
            testing::monthRange(data::monthText(first).c_str(), data::yearText(first).c_str(),
                                data::monthText(last).c_str(), data::yearText(last).c_str()));
        set.dialogs.then(testing::levels(cap1, cap2));
        EXPECT_TRUE(bang_cdps_nt(set.context, set.reports, set.dialogs));
        return readRows(ledger::trialBalanceFile(data()), total);
    }

    static std::unique_ptr<testing::DemoMonths> s_months;
};

std::unique_ptr<testing::DemoMonths> DemoTrialBalances::s_months;

// Column sums, with debit and credit kept apart and nothing netted, so that the two sides can be
// compared.
struct Totals {
    Decimal nodk, codk, psno, psco, nock, cock;
    void add(const Row& row) {
        nodk += row.nodk;
        codk += row.codk;
        psno += row.psno;
        psco += row.psco;
        nock += row.nock;
        cock += row.cock;
    }
};

void expectBalanced(const Totals& totals, const std::string& what) {
    EXPECT_EQ(totals.nodk, totals.codk) << what << ": opening";
    EXPECT_EQ(totals.psno, totals.psco) << what << ": movements";
    EXPECT_EQ(totals.nock, totals.cock) << what << ": closing";
    // Without these last two checks a report full of zeros would pass, as 0 equals 0 in the three
    // comparisons above.
    EXPECT_GT(totals.psno, Decimal()) << what << ": the demo month has lines";
    EXPECT_GT(totals.nodk, Decimal()) << what << ": the demo month has openings";
}

TEST_F(DemoTrialBalances, EachMonthBalancesOverItsLeavesAndItsLevelOneAccounts) {
    for (const Period period : s_months->months()) {
        const std::string name = data::monthText(period) + "/" + data::yearText(period);
        // Both levels are asked for because the loop needs parents for the level-1 sum and leaves
        // for the other.
        const std::vector<Row> rows = month(period, "C", "C");
        Totals leaves, levelOne;
        for (const Row& row : rows) {
            if (!row.parent) leaves.add(row);
            // A level-1 account: no other listed account is the beginning of its number.
            const bool top = std::none_of(rows.begin(), rows.end(), [&](const Row& other) {
                // The strict size test keeps a row from being taken as the beginning of itself.
                // With 111, 1111 and 1112 listed, only 111 is top, while the leaf sum takes 1111
                // and 1112.
                return other.sotk.size() < row.sotk.size() && row.sotk.starts_with(other.sotk);
            });
            if (top) levelOne.add(row);
        }
        expectBalanced(leaves, name + " leaves");
        expectBalanced(levelOne, name + " level 1");
        // Only the movements are compared across the two sums. Openings can differ, because a
        // parent shows its leaves netted: leaves of 100 debit and 30 credit add 100 and 30 to the
        // leaf totals, but their parent adds 70 debit.
        EXPECT_EQ(leaves.psno, levelOne.psno) << name;
        EXPECT_EQ(rows.front().tieude, text::vni("Thaùng ") + name);
    }
}

// The totals row worked out from the tables themselves, read with the table store's plain
// reader: the level-1 accounts are the chart's numbers that begin with no other number of the
// chart; one with sub-accounts takes the openings of the leaves under it netted to one side, one
// without its opening as stored; each takes every line under its number, debit and credit apart,
// and closes on the side its net falls.
Totals levelOneTotals(const fs::path& chartFile, const std::vector<fs::path>& lineFiles) {
    // The parts of a chart record the calculation needs; an account is a leaf unless its kind is
    // the parent kind.
    struct Account {
        std::string sotk;
        bool leaf;
        Decimal sdno, sdco;
    };
    std::vector<Account> chart;
    {
        // The rows are copied to memory because each account is compared with the whole chart
        // below; the table itself goes at the end of this block.
        auto opened = table::Table::open(chartFile);
        EXPECT_TRUE(opened) << opened.message();
        // The zero Totals returned here also fail expectBalanced, which wants openings and
        // movements above zero.
        if (!opened) return {};
        table::Table& t = **opened;
        for (t.goTop(); !t.eof(); t.skip())
            chart.push_back({text::trimmed(t.getString("sotk")),
                             text::trimmed(t.getString("maxl")) != text::vni("Meï"),
                             t.getNumber("sdno"), t.getNumber("sdco")});
    }
    struct Line {
        std::string tkno, tkco;
        Decimal stno, stco;
    };
    std::vector<Line> lines;
    for (const fs::path& file : lineFiles) {
        auto opened = table::Table::open(file);
        EXPECT_TRUE(opened) << opened.message();
        if (!opened) return {};
        table::Table& t = **opened;
        for (t.goTop(); !t.eof(); t.skip())
            lines.push_back({text::trimmed(t.getString("tkno")), text::trimmed(t.getString("tkco")),
                             t.getNumber("stno"), t.getNumber("stco")});
    }
    // Strictly below: 1111 is under 111, but 111 is not under itself.
    const auto under = [](const std::string& account, const std::string& top) {
        return account.size() > top.size() && account.starts_with(top);
    };
    Totals totals;
    for (const Account& top : chart) {
        // A blank number is skipped, and so is an account with a shorter number of the chart at
        // its beginning: with 11 and 111 present, 111 is passed over. Blank numbers must be
        // ignored in the inner test as well, since every text starts with the empty one and no
        // account would be left as top.
        if (top.sotk.empty() || std::any_of(chart.begin(), chart.end(), [&](const Account& a) {
                return !a.sotk.empty() && under(top.sotk, a.sotk);
            }))
            continue;
        Row row;
        Decimal debit = top.sdno, credit = top.sdco;
        if (std::any_of(chart.begin(), chart.end(),
                        [&](const Account& a) { return under(a.sotk, top.sotk); })) {
            // The parent's stored opening is dropped in favour of its leaves. Parents in between
            // are not added, or their leaves would count twice.
            debit = credit = Decimal();
            for (const Account& a : chart)
                if (a.leaf && under(a.sotk, top.sotk)) {
                    debit += a.sdno;
                    credit += a.sdco;
                }
            // Leaves of 1,000 debit and 300 credit give 700 in nodk and zero in codk; equal sides
            // give zero in both.
            row.nodk = debit > credit ? debit - credit : Decimal();
            row.codk = credit > debit ? credit - debit : Decimal();
        } else {
            // An account without sub-accounts keeps both sides as stored, with no netting.
            row.nodk = debit;
            row.codk = credit;
        }
        for (const Line& line : lines) {
            // Here the account itself counts too, so a line straight on a top account is included.
            // The two tests are independent: a line of 500 from 111 to 112 under top 11 adds 500
            // to both sides and leaves the net as it was.
            if (line.tkno.starts_with(top.sotk)) row.psno += line.stno;
            if (line.tkco.starts_with(top.sotk)) row.psco += line.stco;
        }
        // The net starts from the opening sums: 1,000 debit and 300 credit with movements of 200
        // and 50 give 1,000 + 200 - 300 - 50 = 850, all in nock. A net of zero leaves both closing
        // columns zero.
        const Decimal net = debit + row.psno - credit - row.psco;
        row.nock = net > Decimal() ? net : Decimal();
        row.cock = net < Decimal() ? -net : Decimal();
        totals.add(row);
    }
    return totals;
}

// Compares the six figures at once and prints the row's own when they differ. The expected totals
// are checked for balance too, so an empty calculation cannot agree with an empty row unnoticed.
void expectTotalRow(const Row& row, const Totals& expected, const std::string& what) {
    EXPECT_EQ(std::tie(row.nodk, row.codk, row.psno, row.psco, row.nock, row.cock),
              std::tie(expected.nodk, expected.codk, expected.psno, expected.psco, expected.nock,
                       expected.cock))
        << what << ": " << row.nodk.toFixed(0) << " " << row.codk.toFixed(0) << " "
        << row.psno.toFixed(0) << " " << row.psco.toFixed(0) << " " << row.nock.toFixed(0) << " "
        << row.cock.toFixed(0);
    expectBalanced(expected, what + " from the tables");
}

// The last row totals the level-1 accounts, whichever levels are listed, for a month and a
// range; its debit and credit sides are equal.
TEST_F(DemoTrialBalances, TheTotalsRowSumsTheLevelOneAccountsOfTheTables) {
    const auto& months = s_months->months();
    for (const Period period : months) {
        const std::string name = data::monthText(period) + "/" + data::yearText(period);
        // Worked out once per month and used for the three level choices, because the totals row
        // must not depend on which levels are listed.
        const Totals expected = levelOneTotals(data::periodFile(data(), "TK", period),
                                               {data::periodFile(data(), "CTCT", period)});
        for (const auto& [cap1, cap2] :
             {std::pair{"C", "C"}, std::pair{"C", "K"}, std::pair{"K", "C"}}) {
            Row total;
            month(period, cap1, cap2, &total);
            expectTotalRow(total, expected, name + " " + cap1 + cap2);
            EXPECT_EQ(total.tieude, text::vni("Thaùng ") + name);
        }
    }
    std::vector<fs::path> lines;
    for (const Period period : months) lines.push_back(data::periodFile(data(), "CTCT", period));
    // Only the first month's chart supplies openings, while the lines of all the months go in.
    // Taking the later charts as well would count the earlier movements again through their
    // openings.
    const Totals expected = levelOneTotals(data::periodFile(data(), "TK", months.front()), lines);
    for (const auto& [cap1, cap2] : {std::pair{"C", "K"}, std::pair{"K", "C"}}) {
        Row total;
        range(months.front(), months.back(), cap1, cap2, nullptr, &total);
        expectTotalRow(total, expected, std::string("range ") + cap1 + cap2);
    }
}

TEST_F(DemoTrialBalances, TheRangeOpensOnTheFirstMonthSumsTheMovementsAndClosesOnTheLast) {
    const auto& months = s_months->months();
    std::vector<std::map<std::string, Row>> each;
    // The months are run first and their rows kept in memory, as the range run below writes its
    // result where they were read from.
    for (const Period period : months) each.push_back(bySotk(month(period, "K", "C")));
    testing::ProgramSet set(s_months->session());
    // The ProgramSet is passed in so that the number of reports shown can be checked after the
    // run.
    const std::vector<Row> rows = range(months.front(), months.back(), "K", "C", &set);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().tieude, text::vni("Töø thaùng 01/2024 -> 03/2024"));
    // The demo's lines are sound and every account stands in the first month: nothing to say.
    EXPECT_EQ(set.reports.shown().size(), 1u);
    // An account that a month does not list counts as zero there, so one that first appears in a
    // later month can still be compared.
    const auto figure = [](const std::map<std::string, Row>& rows, const std::string& sotk) {
        const auto found = rows.find(sotk);
        return found == rows.end() ? Row{} : found->second;
    };
    for (const Row& row : rows) {
        const Row first = figure(each.front(), row.sotk), last = figure(each.back(), row.sotk);
        EXPECT_EQ(row.nodk, first.nodk) << row.sotk;
        EXPECT_EQ(row.codk, first.codk) << row.sotk;
        Decimal psno, psco;
        for (const auto& monthRows : each) {
            psno += figure(monthRows, row.sotk).psno;
            psco += figure(monthRows, row.sotk).psco;
        }
        EXPECT_EQ(row.psno, psno) << row.sotk;
        EXPECT_EQ(row.psco, psco) << row.sotk;
        // The closing is compared as debit less credit, so the check holds however the amount is
        // divided: 50 and 20 agrees with 30 and 0.
        EXPECT_EQ(row.nock - row.cock, last.nock - last.cock) << row.sotk;
    }
    // Every leaf a month lists stands in the range too.
    const auto ranged = bySotk(rows);
    // The loop above walks the range's own rows, so an account missing from the range would escape
    // it; this pass looks from the months' side.
    for (const auto& monthRows : each)
        for (const auto& [sotk, row] : monthRows) EXPECT_TRUE(ranged.count(sotk)) << sotk;
}

TEST_F(DemoTrialBalances, AOneMonthRangeGivesTheMonthsRowsWithTheRangeTitle) {
    // The middle month is used so that openings wrongly taken from the first month would show as a
    // difference.
    const Period second = s_months->months()[1];
    const std::vector<Row> monthRows = month(second, "C", "C");
    const std::vector<Row> rangeRows = range(second, second, "C", "C");
    // This must stop the test on a mismatch, since the loop indexes both vectors with the same i.
    ASSERT_EQ(rangeRows.size(), monthRows.size());
    for (size_t i = 0; i < monthRows.size(); ++i) {
        const Row& a = monthRows[i];
        const Row& b = rangeRows[i];
        // The title is left out of the comparison because it is the one thing meant to differ; it
        // has its own check below.
        EXPECT_EQ(std::tie(a.sotk, a.parent, a.nodk, a.codk, a.psno, a.psco, a.nock, a.cock),
                  std::tie(b.sotk, b.parent, b.nodk, b.codk, b.psno, b.psco, b.nock, b.cock))
            << a.sotk;
        EXPECT_EQ(b.tieude, text::vni("Töø thaùng 02/2024 -> 02/2024"));
    }
}

// quvel-dataset run starts both with their dialogs answered by the dialogs' own variables.
TEST_F(DemoTrialBalances, RunHeadlessWithTheirDialogsAnswered) {
    testing::TempDir pdf;
    // Each call replaces err with its own messages, so a failed expectation prints the output of
    // the run it belongs to.
    const auto runTool = [&](std::vector<std::string> args, std::string& err) {
        std::ostringstream out, errors;
        const int exit = dataset::runTool(args, out, errors, dataset::builtInResources());
        err = errors.str();
        return exit;
    };
    std::string err;
    EXPECT_EQ(
        runTool({"run", "--root", s_months->root().string(), "--pdf", pdf.path().string(),
                 "bang_cdps_nt", "th1=01", "nm1=2024", "th2=03", "nm2=2024", "cap1=C", "cap2=K"},
                err),
        dataset::kExitOk)
        << err;
    EXPECT_TRUE(fs::exists(pdf / "bang_cdps_nt.pdf"));
    // The tool works on the same root as the fixture, so its result is read from the fixture's
    // data folder.
    const std::vector<Row> rows = readRows(ledger::trialBalanceFile(data()));
    ASSERT_FALSE(rows.empty());
    // Levels C and K list no leaf, so each row must be a parent.
    for (const Row& row : rows) EXPECT_TRUE(row.parent) << row.sotk;

    EXPECT_EQ(runTool({"run", "--root", s_months->root().string(), "--pdf", pdf.path().string(),
                       "bang_cdps", "cap1=C", "cap2=C"},
                      err),
              dataset::kExitOk)
        << err;
    EXPECT_TRUE(fs::exists(pdf / "bang_cdps.pdf"));
    // The command names no month, yet the title must be that of 03/2024, the last of the demo
    // months.
    EXPECT_EQ(readRows(ledger::trialBalanceFile(data())).front().tieude,
              text::vni("Thaùng 03/2024"));

    // sotk1 is not one of the variables bang_cdps asks for: the run is refused as a bad command,
    // and the message must name the ones it takes.
    EXPECT_EQ(runTool({"run", "--root", s_months->root().string(), "bang_cdps", "sotk1=111"}, err),
              dataset::kExitBadCommand);
    EXPECT_NE(err.find("cap1, cap2"), std::string::npos) << err;
}

// The oracle: the same openings and lines written as an hledger journal, each account by its
// number, read with the table store's plain reader (no layout, no code of the build).
class Journal {
  public:
    // Writes one transaction dated the first of the month, with debits positive and credits
    // negative. ASSERT_TRUE needs a void method and leaves only this one, so the caller goes on
    // after a failure.
    void openings(const fs::path& chart, Period month) {
        auto opened = table::Table::open(chart);
        ASSERT_TRUE(opened) << opened.message();
        table::Table& t = **opened;
        m_text << date(month, 1) << " opening\n";
        Decimal sum;
        for (t.goTop(); !t.eof(); t.skip()) {
            // A parent's figure is made of its leaves, so posting it as well would count the same
            // money twice.
            if (text::trimmed(t.getString("maxl")) == text::vni("Meï")) continue;
            const Decimal net = t.getNumber("sdno") - t.getNumber("sdco");
            if (net.isZero()) continue;
            // hledger needs at least two spaces between account and amount; with one it would read
            // the amount as part of the name.
            m_text << "    " << text::trimRight(t.getString("sotk")) << "    " << net.toFixed(0)
                   << "\n";
            sum += net;
        }
        // hledger rejects a transaction that does not sum to zero, so what is left goes to an
        // account of its own. Openings of 1,000 and -700 leave 300, and -300 is posted here.
        if (!sum.isZero()) m_text << "    " << kDifference << "    " << (-sum).toFixed(0) << "\n";
        m_text << "\n";
    }
    // Turns each line into a transaction of two postings, the debit as a positive amount and the
    // credit as a negative one. The two amounts must be equal, or hledger refuses the journal.
    void lines(const fs::path& file, Period month) {
        auto opened = table::Table::open(file);
        ASSERT_TRUE(opened) << opened.message();
        table::Table& t = **opened;
        for (t.goTop(); !t.eof(); t.skip()) {
            const Date day = t.getDate("ngayct");
            // A line with a blank date is put on the first of the month, because hledger needs a
            // date on every transaction.
            m_text << (day.isBlank() ? date(month, 1) : date({day.month(), day.year()}, day.day()))
                   << " line\n    " << text::trimRight(t.getString("tkno")) << "    "
                   << t.getNumber("stno").toFixed(0) << "\n    "
                   << text::trimRight(t.getString("tkco")) << "    "
                   << (-t.getNumber("stco")).toFixed(0) << "\n\n";
        }
    }
    // hledger -f FILE balance --flat -O csv: each account's balance.
    std::map<std::string, Decimal> balances(const fs::path& file) const {
        // The temporary stream closes at the end of this statement, so the journal is fully
        // written before hledger opens it.
        std::ofstream(file) << m_text.str();
        std::map<std::string, Decimal> found;
        const std::string command = "hledger -f '" + file.string() + "' balance --flat -O csv";
        // pclose as the deleter ends the pipe on either way out of the method.
        std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
        EXPECT_TRUE(pipe);
        if (!pipe) return found;
        char buffer[512];
        bool header = true;
        while (fgets(buffer, sizeof buffer, pipe.get())) {
            if (header) {
                header = false;
                continue;
            }
            std::string line(buffer);
            // For "111","1000" the separator is found at 4: the account is the 3 characters from
            // position 1, and the amount starts at 7 and is cut at its closing quote.
            const size_t comma = line.find("\",\"");
            if (comma == std::string::npos) continue;
            const std::string account = line.substr(1, comma - 1);
            std::string amount = line.substr(comma + 3);
            amount = amount.substr(0, amount.find('"'));
            // The balancing account is not in the chart, and expectOracle would look for a leaf of
            // that name.
            if (account == "total" || account == kDifference) continue;
            auto value = Decimal::parse(amount);
            EXPECT_TRUE(value) << line;
            found[account] = value.value_or(Decimal());
        }
        return found;
    }

    static constexpr const char* kDifference = "equity:difference";

  private:
    // hledger's year-month-day form: month 3 of 2024 and day 5 give 2024-03-05, ten characters
    // that fit the buffer with their terminator.
    static std::string date(Period month, int day) {
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", month.year, month.month, day);
        return text;
    }
    std::ostringstream m_text;
};

// Per leaf of the rows: the closing (nock - cock) and the movement (psno - psco) are the
// balances hledger finds; an account hledger finds is a listed leaf.
void expectOracle(const std::vector<Row>& rows, const std::map<std::string, Decimal>& closing,
                  const std::map<std::string, Decimal>& movement, const std::string& what) {
    std::map<std::string, Row> leaves;
    for (const Row& row : rows)
        if (!row.parent) leaves[row.sotk] = row;
    // hledger leaves accounts with a zero balance out of its output, so a leaf it does not name is
    // expected to be zero.
    const auto of = [](const std::map<std::string, Decimal>& map, const std::string& key) {
        const auto found = map.find(key);
        return found == map.end() ? Decimal() : found->second;
    };
    for (const auto& [sotk, row] : leaves) {
        EXPECT_EQ(row.nock - row.cock, of(closing, sotk)) << what << " " << sotk;
        EXPECT_EQ(row.psno - row.psco, of(movement, sotk)) << what << " " << sotk;
    }
    // The other direction: a balance on an account the report does not list would go unseen in the
    // loop over the leaves.
    for (const auto& [account, balance] : closing)
        EXPECT_TRUE(leaves.count(account)) << what << ": hledger has " << account;
    // An empty result would let leaves without movement pass, so at least one balance must have
    // come back.
    EXPECT_FALSE(movement.empty()) << what;
}

TEST_F(DemoTrialBalances, HledgerFindsEveryLeafsClosingAndMovement) {
    if (std::system("command -v hledger >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "hledger is not installed";
    const auto& months = s_months->months();
    testing::TempDir temp;
    // These two gather lines over all the months, whereas the pair inside the loop starts afresh
    // for each month.
    Journal rangeAll, rangeLines;
    // The range opens once, on the first month; later openings already hold the earlier movements.
    rangeAll.openings(data::periodFile(data(), "TK", months.front()), months.front());
    for (const Period period : months) {
        const std::string name = data::monthText(period) + "/" + data::yearText(period);
        Journal all, linesOnly;
        all.openings(data::periodFile(data(), "TK", period), period);
        for (Journal* journal : {&all, &linesOnly, &rangeAll, &rangeLines})
            journal->lines(data::periodFile(data(), "CTCT", period), period);
        // Openings with lines give the closing, lines alone give the movement, hence two journals
        // for each comparison, each in its own file.
        expectOracle(month(period, "K", "C"), all.balances(temp / "month.journal"),
                     linesOnly.balances(temp / "lines.journal"), name);
    }
    expectOracle(range(months.front(), months.back(), "K", "C"),
                 rangeAll.balances(temp / "range.journal"),
                 rangeLines.balances(temp / "rangelines.journal"), "range");
}

}  // namespace
}  // namespace quvel::rangereports
