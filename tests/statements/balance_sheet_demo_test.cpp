// The balance sheet over three demo months, each closed with both families of closing entries
// before the roll carried it on: total assets equal total sources at the opening and the
// closing, the lines agree with sums the test makes itself from the months' raw tables (the
// first month's openings, every posting line, the customers' own balances), and the kinds CDKT
// and CDKT48 give the same figures. Also the installed template itself: every leaf account of
// classes 1 to 4 of the installed chart lies in exactly one of its detail lines, and every line
// code a rule names stands in it; and the page of cdkt, kept beside this test and read back from
// its PDF.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "closing/closing_run.h"
#include "data/period.h"
#include "platform/report/page_dump.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "statements/statement_fixture.h"
#include "support/demo_months.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using text::Decimal;
using Pair = std::pair<long long, long long>;

// Handed to DemoMonths as the step that closes a month. The entries are dated on the month's last
// day, which daysInMonth gives, so 02/2024 closes on the 29th. An account left with a balance
// fails the check, since the tests below count on result accounts that end at 0.
void closeMonth(const fs::path& dataFolder, data::Period month) {
    const Date last(month.year, month.month, Date::daysInMonth(month.year, month.month));
    auto closed = closing::postClosingEntries(dataFolder, month, last, {true, true});
    ASSERT_TRUE(closed) << closed.message();
    EXPECT_TRUE(closed->leftWithBalance.empty()) << data::monthText(month);
}

// Uses EXPECT because ASSERT cannot stand in a function that returns a value; a failed open is
// recorded and gives null.
std::unique_ptr<table::Table> openRaw(const fs::path& file) {
    auto opened = table::Table::open(file);
    EXPECT_TRUE(opened) << opened.message();
    return opened ? std::move(*opened) : nullptr;
}

// Account and customer codes become map keys, so the blanks that fill a fixed-width field must go,
// or the same code from two tables could miss its match.
std::string trimmedField(const table::Table& t, const char* field) {
    return text::trimmed(t.getString(field));
}

// The figures the test works out from the raw tables: each leaf account's net (debit minus
// credit) at the opening and the closing, each customer's receivable and payable nets.
struct Oracle {
    std::map<std::string, Pair> leaves;               // sotk -> (opening, closing)
    std::map<std::string, Pair> receivable, payable;  // makh -> (opening, closing)
    std::set<std::string> customers;
    std::vector<std::string> uncatalogued;  // 131/331 lines on no customer
};

// Openings come from the first month's TK and KHDM alone; the CTCT lines of each month in the
// range then move only the closing half of a pair. An account that opens at 100 and takes a debit
// of 30 and a credit of 10 ends as {100, 120}.
Oracle oracleOf(const fs::path& dataFolder, const std::vector<data::Period>& months) {
    Oracle o;
    // The kind is compared in the VNI encoding in which the table stores it. Parent rows are left
    // out because they begin with the same digits as their leaves, and a sum by prefix would take
    // both.
    const std::string leafKind = text::vni("Con");
    auto tk = openRaw(data::periodFile(dataFolder, "TK", months.front()));
    for (tk->goTop(); !tk->eof(); tk->skip()) {
        if (text::trimRight(tk->getString("maxl")) != leafKind) continue;
        // Opening and closing start out equal, so an account without postings keeps its opening to
        // the end.
        const long long net = (tk->getNumber("sdno") - tk->getNumber("sdco")).wholePart();
        o.leaves[trimmedField(*tk, "sotk")] = {net, net};
    }
    auto kh = openRaw(data::periodFile(dataFolder, "KHDM", months.front()));
    for (kh->goTop(); !kh->eof(); kh->skip()) {
        const std::string code = trimmedField(*kh, "makh");
        o.customers.insert(code);
        const long long r = (kh->getNumber("sdno131") - kh->getNumber("sdco131")).wholePart();
        const long long p = (kh->getNumber("sdno331") - kh->getNumber("sdco331")).wholePart();
        // The two accounts are kept apart for each customer, because the sheet shows a customer's
        // receivable and payable on different lines.
        o.receivable[code] = {r, r};
        o.payable[code] = {p, p};
    }
    for (const data::Period month : months) {
        auto ct = openRaw(data::periodFile(dataFolder, "CTCT", month));
        for (ct->goTop(); !ct->eof(); ct->skip()) {
            const std::string no = trimmedField(*ct, "tkno"), co = trimmedField(*ct, "tkco");
            const std::string code = trimmedField(*ct, "makh");
            const long long debit = ct->getNumber("stno").wholePart();
            const long long credit = ct->getNumber("stco").wholePart();
            // The index operator makes a zero pair for an account that was no leaf in the first
            // month, so its postings are still counted.
            o.leaves[no].second += debit;
            o.leaves[co].second -= credit;
            // One posting line can touch both accounts, or the same one on both sides, so each is
            // tested by itself. A line with debit 131 and credit 331 raises the customer's
            // receivable net and lowers the payable one.
            for (const auto& [account, map] :
                 {std::pair{"131", &o.receivable}, std::pair{"331", &o.payable}}) {
                if (no != account && co != account) continue;
                // A line on an unknown customer is noted and still added below, so the sums stay
                // complete while the first test reports it.
                if (!o.customers.count(code)) o.uncatalogued.push_back(no + "/" + co + " " + code);
                if (no == account) (*map)[code].second += debit;
                if (co == account) (*map)[code].second -= credit;
            }
        }
    }
    return o;
}

// Sums over the leaves that begin with `prefix`: of the nets, of their debit sides, of their
// credit sides.
Pair net(const Oracle& o, std::string_view prefix) {
    // Prefix 111 takes 1111 and 1112 alike. The result is debit minus credit, so accounts with a
    // credit balance come out negative.
    Pair sum{0, 0};
    for (const auto& [account, figures] : o.leaves)
        if (account.starts_with(prefix)) sum.first += figures.first, sum.second += figures.second;
    return sum;
}
// The side is chosen for each key before anything is added. Customers with nets of 50 and -20 give
// 50 here and 20 in creditSides, where a plain sum would give 30 and hide both. An empty prefix
// takes each key.
Pair debitSides(const std::map<std::string, Pair>& nets, std::string_view prefix = "") {
    Pair sum{0, 0};
    for (const auto& [key, figures] : nets)
        if (key.starts_with(prefix))
            sum.first += std::max(0LL, figures.first), sum.second += std::max(0LL, figures.second);
    return sum;
}
// Credit balances come back as positive amounts, which is how the sheet shows them among the
// sources. Opening and closing are judged apart, so a customer may count on one side at the
// opening and on the other at the closing.
Pair creditSides(const std::map<std::string, Pair>& nets, std::string_view prefix = "") {
    Pair sum{0, 0};
    for (const auto& [key, figures] : nets)
        if (key.starts_with(prefix))
            sum.first += std::max(0LL, -figures.first),
                sum.second += std::max(0LL, -figures.second);
    return sum;
}
// Turns a debit-minus-credit net into the sign of a source line.
Pair negated(Pair p) { return {-p.first, -p.second}; }
Pair plus(Pair a, Pair b) { return {a.first + b.first, a.second + b.second}; }

// The demo months are built once and shared by the suite, while each test gets a ProgramSet of its
// own on their session. The tests therefore share the data folder, but not the scripted dialogs or
// the list of shown reports.
class DemoBalanceSheet : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // closeMonth is the hook that runs for each of the three months from 01/2024.
        s_months = new testing::DemoMonths({1, 2024}, 3, 35, "closing entries", closeMonth);
    }
    static void TearDownTestSuite() {
        delete s_months;
        s_months = nullptr;
    }

    DemoBalanceSheet() : set(s_months->session()) {}

    // The dialog answer has to be queued before runBctc asks for it. The figures are read back
    // from the cdkt table in the shared folder, so they belong to the run just made, and a test
    // that compares two runs must keep the first result.
    testing::LineFigures run(const char* kind) {
        dialogs.then<statements::KhoangThangBctc>(
            testing::statementChoice("01", "2024", "03", "2024", kind));
        EXPECT_TRUE(testing::runBctc(set, dialogs));
        return testing::balanceSheetFigures(testing::cdktFile(s_months->dataFolder()));
    }

    static testing::DemoMonths* s_months;
    testing::ProgramSet set;
    // A reference into set, so it must be declared after it.
    testing::ScriptedDialogService& dialogs = set.dialogs;
};

testing::DemoMonths* DemoBalanceSheet::s_months = nullptr;

TEST_F(DemoBalanceSheet, TheDemoOpensOnItsCustomersAndPostsOnCataloguedOnes) {
    const Oracle o = oracleOf(s_months->dataFolder(), s_months->months());
    // gtest builds the message only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(o.uncatalogued.empty()) << o.uncatalogued.front();
    Pair receivable{0, 0}, payable{0, 0};
    for (const auto& [code, figures] : o.receivable) receivable.first += figures.first;
    for (const auto& [code, figures] : o.payable) payable.first += figures.first;
    // The sheet takes these two accounts from the customers' balances, so the chart's opening must
    // equal the customers' sum or total assets and total sources could not agree.
    EXPECT_EQ(o.leaves.at("131").first, receivable.first);
    EXPECT_EQ(o.leaves.at("331").first, payable.first);
    // Closed month by month, the result accounts stand at 0 at the end of the range.
    for (const auto& [account, figures] : o.leaves)
        if (account[0] >= '5') EXPECT_EQ(figures.second, 0) << account;
}

TEST_F(DemoBalanceSheet, TotalAssetsEqualTotalSourcesAndTheLinesAgreeWithTheRawTables) {
    const auto figures = run("CDKT");
    const Oracle o = oracleOf(s_months->dataFolder(), s_months->months());

    EXPECT_EQ(figures.at("270"), figures.at("440"));
    // Two empty totals would also be equal, so the closing must not be 0.
    EXPECT_NE(figures.at("270").second, 0);

    EXPECT_EQ(figures.at("111"), plus(plus(net(o, "111"), net(o, "112")), net(o, "113")));
    EXPECT_EQ(figures.at("131"), debitSides(o.receivable));
    EXPECT_EQ(figures.at("313"), creditSides(o.receivable));
    EXPECT_EQ(figures.at("312"), creditSides(o.payable));
    EXPECT_EQ(figures.at("132"), debitSides(o.payable));
    EXPECT_EQ(figures.at("152"), net(o, "133"));
    EXPECT_EQ(figures.at("314"), creditSides(o.leaves, "333"));
    EXPECT_EQ(figures.at("154"), debitSides(o.leaves, "333"));
    EXPECT_EQ(figures.at("222"), net(o, "211"));
    // Accumulated depreciation has a credit balance and stands among the assets, so its net stays
    // negative and lowers their total.
    EXPECT_EQ(figures.at("223"), net(o, "2141"));
    // Capital and result are credit balances on the source side, hence the change of sign.
    EXPECT_EQ(figures.at("411"), negated(net(o, "4111")));
    EXPECT_EQ(figures.at("420"), negated(net(o, "421")));

    // The totals from the raw tables: every leaf of classes 1 and 2 at its net but the
    // receivable, the customers and the taxes and other payables on the side of their balance.
    Pair assets{0, 0}, sources{0, 0};
    for (const auto& [account, f] : o.leaves) {
        // These accounts can show on both sides of the sheet. They are left out of the loop and
        // added once after it, by the side of each balance.
        const bool split = account == "131" || account == "331" || account.starts_with("333") ||
                           account.starts_with("338");
        if (split || account[0] > '4') continue;
        if (account[0] <= '2')
            assets = plus(assets, f);
        else
            sources = plus(sources, negated(f));
    }
    // A supplier with a debit balance is an asset, and a customer with a credit balance is a
    // source, so both maps feed both totals.
    assets = plus(assets, plus(debitSides(o.receivable), debitSides(o.payable)));
    assets = plus(assets, plus(debitSides(o.leaves, "333"), debitSides(o.leaves, "338")));
    sources = plus(sources, plus(creditSides(o.receivable), creditSides(o.payable)));
    sources = plus(sources, plus(creditSides(o.leaves, "333"), creditSides(o.leaves, "338")));
    EXPECT_EQ(figures.at("270"), assets);
    EXPECT_EQ(figures.at("440"), sources);
}

// Both runs belong to one ProgramSet, so shown() holds them in order and its names prove that two
// different reports were printed from equal figures.
TEST_F(DemoBalanceSheet, CdktAndCdkt48GiveTheSameFigures) {
    const auto full = run("CDKT");
    EXPECT_EQ(run("CDKT48"), full);
    ASSERT_EQ(set.reports.shown().size(), 2u);
    EXPECT_EQ(set.reports.shown()[0].name, "cdkt");
    EXPECT_EQ(set.reports.shown()[1].name, "cdkt48");
}

TEST_F(DemoBalanceSheet, ThePageOfCdktIsKeptAndItsPdfReadsBack) {
    // Called for its effects: it fills the table and leaves the shown report that composeShown
    // lays out.
    run("CDKT");
    const auto pages = testing::composeShown(set, testing::cdktFile(s_months->dataFolder()));
    ASSERT_FALSE(pages.pages.empty());
    testing::expectText(
        testing::sourceDir() / "tests" / "statements" / "expected" / "cdkt_demo_pages.txt",
        report::dumpPages(pages));
    // The kept dump covers the composed pages; this step shows that the Vietnamese text also
    // survives being written to a PDF and extracted again.
    const std::string text = testing::pdfText(pages, s_months->dataFolder());
    for (const char* words : {"BẢNG CÂN ĐỐI KẾ TOÁN", "TỔNG CỘNG TÀI SẢN", "TỔNG CỘNG NGUỒN VỐN",
                              "Phải thu khách hàng", "Từ tháng 01/2024 đến tháng 03/2024"})
        EXPECT_NE(text.find(words), std::string::npos) << words;
}

// ---- The installed template ---------------------------------------------------------------

struct TemplateLine {
    // A line has a code (maso) and a rule (ghichu), and takes its value either from a range of
    // other line codes (tumaso to denmaso) or from a range of accounts (tutk to dentk).
    std::string maso, ghichu, tumaso, denmaso, tutk, dentk;
};

std::vector<TemplateLine> installedTemplate(const fs::path& dataFolder) {
    std::vector<TemplateLine> lines;
    auto cdkt = openRaw(testing::cdktFile(dataFolder));
    for (cdkt->goTop(); !cdkt->eof(); cdkt->skip())
        lines.push_back({trimmedField(*cdkt, "maso"), trimmedField(*cdkt, "ghichu"),
                         trimmedField(*cdkt, "tumaso"), trimmedField(*cdkt, "denmaso"),
                         trimmedField(*cdkt, "tutk"), trimmedField(*cdkt, "dentk")});
    return lines;
}

// An account in no line would be missing from the sheet, and one in two lines would count twice;
// either would upset the totals without an error.
TEST_F(DemoBalanceSheet, EveryLeafOfClassesOneToFourLiesInExactlyOneDetailLine) {
    const auto lines = installedTemplate(s_months->dataFolder());
    // An empty or cut-off template must stop the test here.
    ASSERT_GT(lines.size(), 50u);
    const std::string leafKind = text::vni("Con");
    auto tk = openRaw(data::periodFile(s_months->dataFolder(), "TK", s_months->months().front()));
    int leaves = 0;
    for (tk->goTop(); !tk->eof(); tk->skip()) {
        const std::string account = trimmedField(*tk, "sotk");
        if (text::trimRight(tk->getString("maxl")) != leafKind) continue;
        if (account.empty() || account[0] < '1' || account[0] > '4') continue;
        ++leaves;
        // Each end of a range is compared over its own length. With 111 to 113, account 1121 is
        // cut to 112 and lies inside. The padding gives a short account enough characters when the
        // end is longer than it is.
        const std::string padded = text::padRight(account, 8);
        std::vector<std::string> holders;
        for (const TemplateLine& line : lines) {
            if (line.tutk.empty() || line.dentk.empty()) continue;
            if (padded.substr(0, line.tutk.size()) >= line.tutk &&
                padded.substr(0, line.dentk.size()) <= line.dentk)
                holders.push_back(line.maso);
        }
        EXPECT_EQ(holders.size(), 1u)
            << "account " << account << " lies in " << holders.size() << " lines";
    }
    // Proves that the loop saw a real chart and did not pass for want of accounts.
    EXPECT_GT(leaves, 100);
}

// The lookups below go by code, so a code must be unique; insert reports a repeated one through
// its second value.
TEST_F(DemoBalanceSheet, EveryCodeARuleNamesStandsInTheInstalledTemplate) {
    const auto lines = installedTemplate(s_months->dataFolder());
    std::set<std::string> codes, rules;
    for (const TemplateLine& line : lines) {
        EXPECT_TRUE(codes.insert(line.maso).second) << "line " << line.maso << " twice";
        if (!line.ghichu.empty()) rules.insert(line.ghichu);
    }
    for (const char* code : {"100", "200", "300", "400"})  // the sums of TCTS and TCNV
        EXPECT_TRUE(codes.count(code)) << code;
    for (const TemplateLine& line : lines) {
        // A line with just one end filled is not skipped: both ends must be codes of the template.
        if (line.tumaso.empty() && line.denmaso.empty()) continue;
        EXPECT_TRUE(codes.count(line.tumaso)) << line.maso << " from " << line.tumaso;
        EXPECT_TRUE(codes.count(line.denmaso)) << line.maso << " to " << line.denmaso;
        EXPECT_TRUE(line.tutk.empty() && line.dentk.empty()) << line.maso;  // totals: no accounts
    }
    // The first of each pair is the rule that has the accounts, the second marks the line that
    // takes the other side of the balance. Without that line the amount would be dropped and the
    // totals would differ.
    for (const auto& [rule, partner] : std::vector<std::pair<const char*, const char*>>{
             {"PTKH", "NMTT"}, {"PTNB", "TTNB"}, {"PTTT", "TTTT"}, {"BHPT", "BHTT"}})
        EXPECT_TRUE(rules.count(rule) && rules.count(partner)) << rule << " and " << partner;
    EXPECT_TRUE(rules.count("TCTS") && rules.count("TCNV"));
}

}  // namespace
}  // namespace quvel::statements
