// bang_cdps, the month's trial balance, run over a small working month made in code: the rows of
// each pair of level switches (figures worked out by hand from the openings and lines below),
// the title, the switches the settings keep, Cancel and a blank switch, the no-data message,
// the export copy and its reported failure, the registration, and the layout's page kept as
// text beside this test and read back from its PDF.
#include "statements/bang_cdps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>

#include "data/account_table.h"
#include "ledger/trial_balance_report.h"
#include "platform/report/page_dump.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/reports/range_settings.h"
#include "statements/statement_programs.h"
#include "statements/trial_balance_fixture.h"
#include "support/voucher_month.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using data::VoucherKind;
using testing::levels;
using testing::vniBytes;
using text::Decimal;

// The parent of the data folder goes to setFolders. Month 03 of 2024 matches the 20240310 date
// that line() gives each posting and becomes the "03/2024" of the title; a test month set
// elsewhere would have to change both. Names are handed over as VNI bytes, the form in which the
// expected table texts are compared.
shell::Session monthSession(const testing::VoucherMonth& month) {
    shell::Session session;
    shell::setFolders(session, month.dataFolder().parent_path());
    session.drepo = testing::sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    session.m_tencongty = vniBytes("Công ty TNHH Kế toán Sông Hồng");
    session.m_diachi = vniBytes("25 Phố Huế, Hai Bà Trưng, Hà Nội");
    session.m_tenct = "Quvel";
    return session;
}

// The month's openings (each on one side) and posting lines, which the totals below are worked
// out from.
struct Opening {
    std::string sotk;
    Decimal sdno, sdco;
};
// The debit account is tkno and the credit account tkco. The one amount serves for both sides, so
// postings built from this struct keep debit and credit equal.
struct Line {
    VoucherKind kind;
    const char* number;
    std::string tkno, tkco;
    Decimal amount;
};
// Decimal is built here from millionths, so money(300000) passes 300,000,000,000. Widening to
// __int128 comes before the multiplication; in long long the product would overflow above roughly
// 9.2 million million units.
Decimal money(long long units) { return Decimal::fromMillionths(__int128(units) * 1000000); }
// Debit and credit openings are equal at 1,000,000, so the opening sides of the totals row agree.
// A new opening needs its counterpart to keep that.
const std::vector<Opening> kOpenings = {{"1111", money(1000000), {}}, {"4111", {}, money(1000000)}};
const std::vector<Line> kLines = {{VoucherKind::PT, "0001", "1111", "5111", money(300000)},
                                  {VoucherKind::PC, "0001", "6421", "1111", money(120000)},
                                  {VoucherKind::BT, "0001", "131", "5112", money(50000)}};

// The totals row as "nodk codk psno psco nock cock" (its number is blank), from the openings
// and lines themselves: the installed chart's level-1 accounts are the first three digits of a
// number, and each level-1 account nets its opening and its closing to one side.
std::string levelOneTotals(const std::vector<Opening>& openings, const std::vector<Line>& lines) {
    std::map<std::string, Decimal> opening, debit, credit;
    // Openings are signed, debit positive and credit negative, and added up by three-digit prefix.
    // Sub-accounts of one level-1 account therefore offset each other before a side is chosen.
    for (const Opening& o : openings) opening[o.sotk.substr(0, 3)] += o.sdno - o.sdco;
    for (const Line& l : lines) {
        debit[l.tkno.substr(0, 3)] += l.amount;
        credit[l.tkco.substr(0, 3)] += l.amount;
    }
    // An account may have an opening and no postings, as 411, or postings and no opening, as 642.
    // The set takes the keys of the three maps, so neither kind drops out and an account found in
    // several is counted once.
    std::set<std::string> accounts;
    for (const auto* sums : {&opening, &debit, &credit})
        for (const auto& [account, sum] : *sums) accounts.insert(account);
    Decimal nodk, codk, psno, psco, nock, cock;
    for (const std::string& account : accounts) {
        // A missing key reads as zero through operator[]. A zero balance falls to the credit side
        // in the choice below, where it adds nothing.
        const Decimal open = opening[account];
        (open.sign() > 0 ? nodk : codk) += open.abs();
        psno += debit[account];
        psco += credit[account];
        // For 111 this is 1,000,000 + 300,000 - 120,000 = 1,180,000, a debit closing. For 511 it
        // is 0 + 0 - 350,000, which is added to cock as 350,000.
        const Decimal close = open + debit[account] - credit[account];
        (close.sign() > 0 ? nock : cock) += close.abs();
    }
    std::string line;
    // With the fixture's own figures the text is "1000000 1000000 470000 470000 1350000 1350000".
    // The closing debit is 1,180,000 + 50,000 + 120,000, the closing credit 1,000,000 + 350,000.
    for (const Decimal value : {nodk, codk, psno, psco, nock, cock})
        line += (line.empty() ? "" : " ") + value.toFixed(0);
    return line;
}

class BangCdpsTest : public ::testing::Test {
  protected:
    // The switches are saved as C and K, the reverse of the K and C that the first test answers,
    // so that test can tell what the dialog opened with from what the run saved. The check is an
    // EXPECT because an ASSERT returns from its function in a way a constructor does not allow.
    BangCdpsTest() : set(monthSession(month)) {
        for (const Opening& opening : kOpenings) setOpening(opening);
        for (const Line& posted : kLines) line(posted);
        EXPECT_TRUE(shell::writeSettings(
            month.dataFolder(), {{"tkcap1", std::string("C")}, {"tkcap2", std::string("K")}}));
    }
    // Converts the figures to whole-number text for the overload below; toFixed(0) keeps no
    // decimals, so openings have to be whole amounts. The side left as {} is written as 0.
    void setOpening(const Opening& opening) {
        setOpening(opening.sotk.c_str(), opening.sdno.toFixed(0).c_str(),
                   opening.sdco.toFixed(0).c_str());
    }
    void line(const Line& posted) {
        line(posted.kind, posted.number, posted.tkno.c_str(), posted.tkco.c_str(),
             posted.amount.toFixed(0).c_str());
    }
    // Overwrites both opening sides of an account that must already be in the chart, so a second
    // call for the same account replaces the first instead of adding to it. A failed ASSERT leaves
    // this helper only; the caller goes on with the failure recorded.
    void setOpening(const char* sotk, const char* sdno, const char* sdco) {
        auto chart = table::Table::open(month.file("TK"), &data::accountLayout(),
                                        table::OpenMode::ReadWrite);
        ASSERT_TRUE(chart) << chart.message();
        // The order has to be chosen before the seek, which looks the account up by its sotk key,
        // padded to eight characters.
        ASSERT_TRUE((*chart)->setOrder("sotk"));
        ASSERT_TRUE((*chart)->seek(text::padRight(sotk, 8), table::SeekMode::Exact)) << sotk;
        ASSERT_TRUE((*chart)->replace("sdno", *text::Decimal::parse(sdno)));
        ASSERT_TRUE((*chart)->replace("sdco", *text::Decimal::parse(sdco)));
        ASSERT_TRUE((*chart)->close());
    }
    // Writes one posting line with the amount on both sides. The line code is looked up from the
    // kind, so loaict agrees with the kind handed to addLine.
    void line(VoucherKind kind, const char* number, const char* tkno, const char* tkco,
              const char* amount) {
        const auto& info = data::kindInfo(kind);
        month.addLine(kind, number,
                      {{"loaict", std::string(info.lineCode)},
                       {"soct", number},
                       {"ngayct", "20240310"},
                       {"tkno", tkno},
                       {"tkco", tkco},
                       {"stno", amount},
                       {"stco", amount}});
    }
    Status run() { return bang_cdps(set.context, set.reports, set.dialogs); }
    fs::path work() const { return ledger::trialBalanceFile(month.dataFolder()); }
    // The copy keeps the work table's file name, so one reader can check both against the same
    // expected rows.
    fs::path exported() const { return set.exportFolder() / work().filename(); }

    // Must stay declared before set: members are built in declaration order, and the constructor
    // makes set from this month's data folder.
    testing::VoucherMonth month;
    testing::ProgramSet set;
};

// Each row reads "sotk nodk codk psno psco nock cock", in the text order of the accounts, so 1111
// comes before 131. Account 131 has no sub-account in these rows and is listed as a leaf.
const std::vector<std::string> kLeaves = {"1111 1000000 0 300000 120000 1180000 0",
                                          "131 0 0 50000 0 50000 0",
                                          "4111 0 1000000 0 0 0 1000000",
                                          "5111 0 0 0 300000 0 300000",
                                          "5112 0 0 0 50000 0 50000",
                                          "6421 0 0 120000 0 120000 0"};
// 511 gathers 300,000 from 5111 and 50,000 from 5112. 131 is absent because it is a leaf, so the
// closing debits listed here reach 1,300,000 while the totals row says 1,350,000: that row is not
// the sum of the rows above it.
const std::vector<std::string> kParents = {
    "111 1000000 0 300000 120000 1180000 0", "411 0 1000000 0 0 0 1000000",
    "511 0 0 0 350000 0 350000", "642 0 0 120000 0 120000 0"};

// The rows followed by the totals row.
std::vector<std::string> totalled(std::vector<std::string> rows) {
    // The totals come from the openings and lines, not from the rows passed in, so the same last
    // row is expected whichever levels are listed.
    rows.push_back(levelOneTotals(kOpenings, kLines));
    return rows;
}

TEST_F(BangCdpsTest, ListsTheLeavesWithTheMonthTitleAndKeepsTheSwitches) {
    // The first switch asks for parent accounts and the second for leaves; C lists them and K
    // leaves them out.
    set.dialogs.then(levels("K", "C"));
    ASSERT_TRUE(run());

    ASSERT_EQ(set.dialogs.openedAs<ledger::KhoangCap>().size(), 1u);
    EXPECT_EQ(text::trimmed(set.dialogs.openedAs<ledger::KhoangCap>()[0].cap1), "C");  // as the settings kept them
    EXPECT_EQ(text::trimmed(set.dialogs.openedAs<ledger::KhoangCap>()[0].cap2), "K");
    EXPECT_FALSE(set.dialogs.openedAs<ledger::KhoangCap>()[0].btv);
    EXPECT_EQ(set.setting("tkcap1"), "K");
    EXPECT_EQ(set.setting("tkcap2"), "C");

    EXPECT_EQ(testing::trialBalanceLines(work()), totalled(kLeaves));
    auto table = testing::openTableRows(work(), {"tieude", "maxl", "tentk"});
    ASSERT_EQ(table.size(), kLeaves.size() + 1);
    EXPECT_EQ(table[0][0], text::vni("Thaùng 03/2024"));
    EXPECT_EQ(table[0][1], text::vni("Con"));
    EXPECT_EQ(table[0][2], vniBytes("Tiền Việt Nam"));

    ASSERT_EQ(set.reports.shown().size(), 1u);
    const auto& shown = set.reports.shown()[0];
    EXPECT_EQ(shown.name, "bang_cdps");
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewThenPrint);
    EXPECT_EQ(testing::trialBalanceLines(shown), totalled(kLeaves));
    ASSERT_TRUE(shown.parameters.find("thang"));
    EXPECT_EQ(*shown.parameters.find("thang"), "03");

    EXPECT_EQ(testing::trialBalanceLines(exported()), totalled(kLeaves));
    EXPECT_TRUE(set.prompter.boxes().empty());
    // One run leaves one true and then one false. The cancel test below expects the same pair from
    // runs that end at the dialog.
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(BangCdpsTest, ParentsOnlyOrBothLevels) {
    set.dialogs.then(levels("C", "K"));
    ASSERT_TRUE(run());
    EXPECT_EQ(testing::trialBalanceLines(work()), totalled(kParents));

    // The second run uses the same month and work file, so the check after it also shows that the
    // earlier parent rows were replaced and not added to.
    set.dialogs.then(levels("C", "C"));
    ASSERT_TRUE(run());
    // Parents and leaves are merged in account order with each parent just ahead of its own
    // leaves: 111, 1111, 131, 411, 4111 and so on.
    const std::vector<std::string> both = {kParents[0], kLeaves[0],  kLeaves[1], kParents[1],
                                           kLeaves[2],  kParents[2], kLeaves[3], kLeaves[4],
                                           kParents[3], kLeaves[5]};
    EXPECT_EQ(testing::trialBalanceLines(work()), totalled(both));
    EXPECT_EQ(testing::openTableRows(work(), {"maxl"})[0][0], text::vni("Meï"));
}

// The totals row is the last, over the level-1 accounts whichever levels are listed: a line on
// 33311 counts once although 3331 and 333 stand above it, and the sides agree.
TEST_F(BangCdpsTest, EndsWithTheTotalsOfTheLevelOneAccounts) {
    const std::vector<Opening> openings = {{"1121", money(20000), {}}, {"33311", {}, money(20000)}};
    const std::vector<Line> lines = {{VoucherKind::BT, "0002", "131", "33311", money(5000)},
                                     {VoucherKind::BN, "0001", "33311", "1121", money(7000)}};
    for (const Opening& opening : openings) setOpening(opening);
    for (const Line& posted : lines) line(posted);
    std::vector<Opening> allOpenings = kOpenings;
    allOpenings.insert(allOpenings.end(), openings.begin(), openings.end());
    std::vector<Line> allLines = kLines;
    allLines.insert(allLines.end(), lines.begin(), lines.end());
    const std::string expected = levelOneTotals(allOpenings, allLines);
    // The movement is 470,000 + 5,000 + 7,000 = 482,000. Closing debits are 1,180,000 for 111,
    // 13,000 for 112, 55,000 for 131 and 120,000 for 642; closing credits are 1,000,000 for 411,
    // 350,000 for 511 and 20,000 + 5,000 - 7,000 = 18,000 for 333. The fixed text guards
    // levelOneTotals itself.
    ASSERT_EQ(expected, "1020000 1020000 482000 482000 1368000 1368000");  // worked out by hand

    // The pair K, K is left out because it lists nothing and then has no totals row either.
    for (const auto& [cap1, cap2] :
         {std::pair{"C", "C"}, std::pair{"C", "K"}, std::pair{"K", "C"}}) {
        set.dialogs.then(levels(cap1, cap2));
        ASSERT_TRUE(run()) << cap1 << cap2;
        const auto rows = testing::trialBalanceLines(work());
        ASSERT_GE(rows.size(), 2u);
        EXPECT_EQ(rows.back(), expected) << cap1 << cap2;
        EXPECT_EQ(testing::trialBalanceLines(set.reports.shown().back()).back(), expected);
        const auto texts = testing::openTableRows(work(), {"sotk", "maxl", "tentk", "tieude"});
        EXPECT_EQ(texts.back(), (std::vector<std::string>{"", "", text::vni("Toång coäng"),
                                                          text::vni("Thaùng 03/2024")}));
        // The loop stops before the last row, so a blank account number is accepted in the totals
        // row alone.
        for (size_t i = 0; i + 1 < texts.size(); ++i) EXPECT_NE(texts[i][0], "") << i;
    }
}

TEST_F(BangCdpsTest, CancelOrABlankSwitchChangesNothing) {
    set.dialogs.then(levels("K", "C"));
    ASSERT_TRUE(run());
    const auto before = testing::trialBalanceLines(work());

    ASSERT_TRUE(run());  // no answer: the dialog closed as Cancel leaves it
    set.dialogs.then(levels("C", " "));
    ASSERT_TRUE(run());
    EXPECT_EQ(testing::trialBalanceLines(work()), before);
    EXPECT_EQ(set.setting("tkcap1"), "K");
    EXPECT_EQ(set.setting("tkcap2"), "C");
    EXPECT_EQ(set.reports.shown().size(), 1u);
    EXPECT_TRUE(set.prompter.boxes().empty());
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false, true, false, true, false}));
}

TEST_F(BangCdpsTest, NothingListedGivesTheMessageAndStillTheEmptyCopy) {
    set.dialogs.then(levels("K", "K"));
    ASSERT_TRUE(run());
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_EQ(set.prompter.boxes()[0].text, text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!"));
    // With no rows there is no preview and no totals row, yet the work table and its export copy
    // are both written.
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_TRUE(testing::trialBalanceLines(work()).empty());
    ASSERT_TRUE(fs::exists(exported()));
    EXPECT_TRUE(testing::trialBalanceLines(exported()).empty());
}

// As the list reports do: a copy that cannot be made is said, not passed over.
TEST_F(BangCdpsTest, AFailedExportCopyIsReported) {
    fs::create_directories(set.exportFolder().parent_path());
    // A plain file takes the path where the export folder belongs, which makes the copy fail. Its
    // parent has to exist first, or the file could not be created.
    std::ofstream(set.exportFolder()) << "not a folder";
    set.dialogs.then(levels("K", "C"));
    const Status outcome = run();
    EXPECT_FALSE(outcome);
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_TRUE(set.prompter.boxes()[0].text.starts_with(
        vniBytes("Không chép được bảng in vào thư mục xuất: ")))
        << set.prompter.boxes()[0].text;
    EXPECT_EQ(set.reports.shown().size(), 1u);  // the report came first
}

TEST_F(BangCdpsTest, IsRegisteredWithItsDialogsVariables) {
    shell::ProgramHost host(set.context, set.reports, set.dialogs);
    registerStatementPrograms(host);
    const auto* runnable = set.registry.runnable("BANG_CDPS");
    ASSERT_NE(runnable, nullptr);
    EXPECT_EQ(runnable->fields, (std::vector<std::string>{"cap1", "cap2"}));
    set.dialogs.then(levels("C", "K"));
    // Running through the registry entry reaches the same dialogs and work file as run(), so the
    // usual parent rows are expected.
    ASSERT_TRUE(runnable->run());
    EXPECT_EQ(testing::trialBalanceLines(work()), totalled(kParents));
}

TEST_F(BangCdpsTest, ThePageReadsAsKeptAndItsPdfReadsBackInVietnamese) {
    set.dialogs.then(levels("C", "C"));
    ASSERT_TRUE(run());
    const report::ComposedReport pages = testing::composeShown(set, work());
    testing::expectText(
        testing::sourceDir() / "tests" / "statements" / "expected" / "bang_cdps_page1.txt",
        report::dumpPages(pages));
    // The kept page has been compared by now, so a machine without pdftotext skips the PDF part
    // only.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = testing::pdfText(pages, month.dataFolder());
    // The words are looked for in Unicode although the session and table hold VNI, which tests the
    // conversion on the way to the PDF. 1.180.000 is the closing debit of 1111 and 1.350.000 a
    // closing total.
    for (const char* word :
         {"BẢNG CÂN ĐỐI SỐ PHÁT SINH", "Tháng 03/2024", "Công ty TNHH Kế toán Sông Hồng",
          "Tiền Việt Nam", "Vốn góp của chủ sở hữu", "Doanh thu bán hàng hóa",
          "Chi phí quản lý doanh nghiệp", "1.180.000", "Tổng cộng", "1.350.000", "Trang 1"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace quvel::statements
