// The searches of posting lines (tim_sotien, tim_doiung) over three small months made in code,
// against the lines the test picks out by hand: the dates mapped to months by the closing day
// (every line of a chosen month searched, whatever its date; a month outside never), both amount
// bounds included, an account pair by prefix and only in its direction, the list's order over
// the months and its title, the reasons each search gives when it ends early, the range chart the
// account lookup offers, the registration and the menu bars.
#include "rangereports/posting_search.h"

#include <gtest/gtest.h>

#include "data/range_tables.h"
#include "ledger/consolidation.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "rangereports/range_search_programs.h"
#include "shell/menu/menu_rows.h"
#include "shell/reports/khoang_ngay.h"
#include "shell/roll/roll_fixture.h"
#include "statements/trial_balance_fixture.h"
#include "support/temp_dir.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using testing::addRows;
using testing::vniBytes;

constexpr Period kJan{1, 2024}, kFeb{2, 2024}, kMar{3, 2024};

class RecordingList : public PostingListView {
  public:
    struct Shown {
        std::vector<PostingLine> lines;
        std::string title;
    };
    std::vector<Shown> shown;

    void showPostingList(const std::vector<PostingLine>& lines, const std::string& title) override {
        shown.push_back({lines, title});
    }
};

testing::DialogAnswer<shell::KhoangNgay> dates(Date from, Date to) {
    return [=](shell::KhoangNgay& values) {
        values.ngay1 = from;
        values.ngay2 = to;
        values.btv = true;
    };
}
testing::DialogAnswer<KhoangSotien> amounts(const char* from, const char* to) {
    return [=](KhoangSotien& values) {
        values.sotien1 = from;
        values.sotien2 = to;
        values.btv = true;
    };
}
testing::DialogAnswer<KhoangTkNt1> pair(const char* debit, const char* credit) {
    return [=](KhoangTkNt1& values) {
        values.sotk1 = debit;
        values.sotk2 = credit;
        values.btv = true;
    };
}

testing::Fields line(const char* loaict, const char* soct, const char* ngayct, const char* sapxep,
                     const char* tkno, const char* tkco, const char* amount) {
    return {{"loaict", loaict}, {"soct", soct},     {"ngayct", ngayct},
            {"sapxep", sapxep}, {"tkno", tkno},     {"tkco", tkco},
            {"stno", amount},   {"stco", amount},   {"makh", "KH01"},
            {"diengiai", vniBytes("Chi tiền")}, {"mahd", "01"}};
}

testing::Fields account(const char* sotk, const char* name) {
    return {{"sotk", sotk}, {"tentk", vniBytes(name)}, {"maxl", text::vni("Con")}};
}

shell::Session searchSession(const testing::TempDir& dir) {
    shell::Session session;
    shell::setFolders(session, dir.path());
    session.drepo = testing::sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    session.m_tenct = "Quvel";
    return session;
}

class PostingSearchTest : public ::testing::Test {
  protected:
    PostingSearchTest() : set(searchSession(dir)) {
        testing::makeCompany(data(), kMar, 25);
        testing::makeEmptyMonth(data(), kJan);
        testing::makeEmptyMonth(data(), kFeb);
        addRows(data(), "TK", kJan, {account("1111", "Tiền Việt Nam"), account("6421", "Lương")});
        addRows(data(), "TK", kFeb,
                {account("1111", "Tiền Việt Nam"), account("6421", "Lương"),
                 account("6428", "Chi phí khác")});
        addRows(data(), "CTCT", kJan,
                {line("PC", "0001", "20240105", "02", "6421", "1111", "1000"),
                 line("PT", "0002", "20240110", "01", "1111", "6421", "1000"),  // the other way
                 line("PC", "0003", "20240120", "02", "642", "1121", "2000")});
        // February's table holds lines dated in January, one on the day of a January line.
        addRows(data(), "CTCT", kFeb,
                {line("PC", "0004", "20240103", "02", "6428", "1112", "999"),
                 line("BN", "0005", "20240220", "03", "6421", "1111", "2001"),
                 line("PC", "0006", "20240105", "01", "6421", "1111", "1500")});
        // March is outside every range asked here.
        addRows(data(), "CTCT", kMar, {line("PC", "0007", "20240301", "02", "6421", "1111", "1500")});
    }
    fs::path data() const { return dir / "DDATA1"; }

    Status byAmount() { return tim_sotien(set.context, set.dialogs, list); }
    Status byPair() { return tim_doiung(set.context, set.dialogs, list); }

    // "soct stno" of each line the last list showed.
    std::vector<std::string> listed() const {
        std::vector<std::string> found;
        if (list.shown.empty()) return found;
        for (const PostingLine& shown : list.shown.back().lines)
            found.push_back(text::trimRight(shown.soct) + " " + shown.stno.toFixed(0));
        return found;
    }
    std::vector<std::string> boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : set.prompter.boxes()) texts.push_back(box.text);
        return texts;
    }

    testing::TempDir dir;
    testing::ProgramSet set;
    RecordingList list;
};

// 20/01 falls in January and 10/02 in February under the closing day 25: both months are
// searched whole, lines of 05/01 and 20/02 too, and March's line never.
TEST_F(PostingSearchTest, ByAmountSearchesEveryLineOfTheMonthsTheDatesChooseBothBoundsIncluded) {
    set.dialogs.then(dates(Date(2024, 1, 20), Date(2024, 2, 10)));
    set.dialogs.then(amounts("1.000", "2000"));
    ASSERT_TRUE(byAmount());
    // By date, sort code, kind and number, whichever month's table holds the line.
    EXPECT_EQ(listed(), (std::vector<std::string>{"0006 1500", "0001 1000", "0002 1000",
                                                  "0003 2000"}));
    EXPECT_EQ(list.shown.back().title,
              text::tcvn3("KÕt qña t×m kiÕm theo sè tiÒn: ( tõ 1.000->2.000 )"));
    EXPECT_TRUE(set.prompter.boxes().empty());
    // The dialog opened on zero amounts; the date range is kept for the next run.
    EXPECT_EQ(typedAmount(set.dialogs.openedAs<KhoangSotien>()[0].sotien1).value(), text::Decimal(0));
    EXPECT_EQ(set.setting("tungay"), "20240120");

    // The whole first month, every amount from 1.
    set.dialogs.then(dates(Date(2024, 1, 1), Date(2024, 1, 25)));
    set.dialogs.then(amounts("1", "999999999999"));
    ASSERT_TRUE(byAmount());
    EXPECT_EQ(listed(), (std::vector<std::string>{"0001 1000", "0002 1000", "0003 2000"}));
}

TEST_F(PostingSearchTest, ByPairTakesSubAccountsOnlyInTheirDirection) {
    set.dialogs.then(dates(Date(2024, 1, 20), Date(2024, 2, 10)));
    set.dialogs.then<KhoangTkNt1>([this](KhoangTkNt1& values) {
        // The lookup already offers the accounts of the months searched.
        auto found = shell::lookupInCatalog(ledger::monthRangeAccounts(data()), "6428", {});
        ASSERT_TRUE(found) << found.message();
        EXPECT_EQ(text::trimRight(found->code), "6428");
        pair("642", "111")(values);
    });
    ASSERT_TRUE(byPair());
    // Not 0002 (111 against 642), not 0003 (credits 1121), not March's 0007.
    EXPECT_EQ(listed(), (std::vector<std::string>{"0004 999", "0006 1500", "0001 1000",
                                                  "0005 2001"}));
    EXPECT_EQ(list.shown.back().title,
              text::tcvn3("KÕt qña t×m kiÕm theo ®èi øng tµi kho¶n: TKNO: 642     TKCO: 111      )"));
    const PostingLine& first = list.shown.back().lines[0];
    EXPECT_EQ(first.ngayct, "20240103");
    EXPECT_EQ(first.loaict, "PC");
    EXPECT_EQ(text::trimRight(first.diengiai), vniBytes("Chi tiền"));
}

TEST_F(PostingSearchTest, TheDoiungRunBuildsTheRangeChartEveryTime) {
    // A stale chart from an earlier range is replaced by the months searched.
    testing::makeTable(table::resolveTableFile(data(), "TKTH.DBF"), data::rangeAccountLayout(),
                       {account("9999", "Cũ")});
    set.dialogs.then(dates(Date(2024, 1, 1), Date(2024, 1, 20)));
    set.dialogs.then<KhoangTkNt1>([](KhoangTkNt1& values) { values.btv = false; });
    ASSERT_TRUE(byPair());
    std::vector<std::string> accounts;
    for (const auto& row : testing::openTableRows(data() / "TKTH.DBF", {"sotk"}))
        accounts.push_back(row[0]);
    EXPECT_EQ(accounts, (std::vector<std::string>{"1111", "6421"}));
    EXPECT_TRUE(list.shown.empty());
}

TEST_F(PostingSearchTest, EachSearchSaysWhyItEndsEarly) {
    struct AmountCase {
        const char* name;
        const char* from;
        const char* to;
        std::string message;
    };
    const std::vector<AmountCase> amountCases = {
        {"inverted", "2000", "1000", invalidAmountMessage()},
        {"inverted down to zero", "1000", "0", invalidAmountMessage()},
        {"no amount", "abc", "1000", invalidAmountMessage()},
        {"a zero lower bound", "0", "1000", noAmountMessage()},
        {"a blank lower bound", "", "1000", noAmountMessage()},
        {"nothing in the range", "5000", "6000", noPostingFoundMessage()},
    };
    for (const AmountCase& c : amountCases) {
        SCOPED_TRACE(c.name);
        set.dialogs.then(dates(Date(2024, 1, 20), Date(2024, 2, 10)));
        set.dialogs.then(amounts(c.from, c.to));
        const size_t before = set.prompter.boxes().size();
        ASSERT_TRUE(byAmount());
        ASSERT_EQ(set.prompter.boxes().size(), before + 1);
        EXPECT_EQ(boxes().back(), c.message);
    }
    struct PairCase {
        const char* name;
        const char* debit;
        const char* credit;
        std::string message;
    };
    const std::vector<PairCase> pairCases = {
        {"no debit account", "  ", "111", noDebitAccountMessage()},
        {"no credit account", "642", "", noCreditAccountMessage()},
        {"no such pair", "111", "111", noPostingFoundMessage()},
    };
    for (const PairCase& c : pairCases) {
        SCOPED_TRACE(c.name);
        set.dialogs.then(dates(Date(2024, 1, 20), Date(2024, 2, 10)));
        set.dialogs.then(pair(c.debit, c.credit));
        const size_t before = set.prompter.boxes().size();
        ASSERT_TRUE(byPair());
        ASSERT_EQ(set.prompter.boxes().size(), before + 1);
        EXPECT_EQ(boxes().back(), c.message);
    }
    EXPECT_TRUE(list.shown.empty());

    // Cancel in the search's dialog or in the range dialog ends the run without a word.
    set.dialogs.then(dates(Date(2024, 1, 20), Date(2024, 2, 10)));
    set.dialogs.then<KhoangSotien>([](KhoangSotien& values) { values.btv = false; });
    const size_t before = set.prompter.boxes().size();
    ASSERT_TRUE(byAmount());
    EXPECT_EQ(set.prompter.boxes().size(), before);
    set.dialogs.then<shell::KhoangNgay>([](shell::KhoangNgay& values) { values.btv = false; });
    ASSERT_TRUE(byPair());
    EXPECT_EQ(set.prompter.boxes().size(), before);
    EXPECT_EQ(set.dialogs.openedAs<KhoangTkNt1>().size(), pairCases.size());
}

TEST(PostingSearchTitles, ShowTheAmountsGroupedAndTheAccountsPadded) {
    EXPECT_EQ(amountSearchTitle(text::Decimal(1), text::Decimal(1234567)),
              text::tcvn3("KÕt qña t×m kiÕm theo sè tiÒn: ( tõ 1->1.234.567 )"));
    EXPECT_EQ(pairSearchTitle("33311", "131"),
              text::tcvn3("KÕt qña t×m kiÕm theo ®èi øng tµi kho¶n: TKNO: 33311   TKCO: 131      )"));
    auto grouped = typedAmount("1.234.567");
    ASSERT_TRUE(grouped);
    EXPECT_EQ(*grouped, text::Decimal(1234567));
    EXPECT_FALSE(typedAmount("1234567890123"));
}

TEST_F(PostingSearchTest, AreRegisteredAndOnTheRangePad) {
    shell::ProgramHost host(set.context, set.reports, set.dialogs);
    registerRangeSearchPrograms(host, list);
    set.dialogs.then(dates(Date(2024, 1, 20), Date(2024, 2, 10)));
    set.dialogs.then(amounts("999", "999"));
    ASSERT_TRUE(set.registry.runnable("TIM_SOTIEN")->run());
    EXPECT_EQ(listed(), (std::vector<std::string>{"0004 999"}));

    auto rows =
        shell::readMenuRows(testing::sourceDir() / "resources" / "data" / shell::kMenuSource);
    ASSERT_TRUE(rows) << rows.message();
    const auto padOf = [&](const char* command) {
        for (const auto& row : *rows)
            if (row.procedure == command) return row.padnum;
        return 0;
    };
    ASSERT_NE(padOf("DO bang_cdps_nt"), 0);
    for (const char* command : {"DO bk_02gtgt_nt", "DO bk_03gtgt_nt", "DO bk_02gtgt_nhom",
                                "DO bk_03gtgt_nhom", "DO tim_sotien", "DO tim_doiung"})
        EXPECT_EQ(padOf(command), padOf("DO bang_cdps_nt")) << command;
}

}  // namespace
}  // namespace quvel::rangereports
