// bang_cdps_nt, the trial balance over a range of months, over two small months made in code
// (figures worked out by hand): the range's openings, movements and title, the account that only
// the second month holds opened at 0 and named by the posting check (previewed first), an
// account whose figures are all 0 left out, the switches kept before a blank one is refused,
// the refusals that build nothing, the registration, and both layouts' pages.
#include "rangereports/bang_cdps_nt.h"

#include <gtest/gtest.h>

#include "data/range_tables.h"
#include "ledger/trial_balance_report.h"
#include "platform/report/composer.h"
#include "platform/report/page_dump.h"
#include "platform/report/table_row_source.h"
#include "platform/text/codec.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "rangereports/range_report_programs.h"
#include "shell/menu/menu_rows.h"
#include "shell/reports/range_settings.h"
#include "shell/roll/roll_fixture.h"
#include "statements/trial_balance_fixture.h"
#include "support/temp_dir.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using testing::addRows;
using testing::levels;
using testing::monthRange;
using testing::vniBytes;

constexpr Period kJan{1, 2024}, kFeb{2, 2024};

// Builds one row of a month's account table. sdno is the opening debit and sdco the opening
// credit, both 0 unless given. The name is passed as ordinary Vietnamese and converted by
// vniBytes, while the parent or child mark is passed to text::vni already in VNI spelling ("Meï"
// for "Mẹ").
testing::Fields account(const char* sotk, const char* name, bool parent, const char* sdno = "0",
                        const char* sdco = "0") {
    return {{"sotk", sotk},
            {"tentk", vniBytes(name)},
            {"maxl", parent ? text::vni("Meï") : text::vni("Con")},
            {"sdno", sdno},
            {"sdco", sdco}};
}

// Builds one posting that debits tkno and credits tkco. Without stco both sides get the same
// amount; giving it makes an unbalanced line. The date is 15 January whichever month's table the
// line goes into, so the table decides which month it counts for.
testing::Fields line(const char* soct, const char* tkno, const char* tkco, const char* amount,
                     const char* stco = nullptr) {
    return {{"loaict", "PT"}, {"soct", soct},   {"ngayct", "20240115"},        {"tkno", tkno},
            {"tkco", tkco},   {"stno", amount}, {"stco", stco ? stco : amount}};
}

shell::Session rangeSession(const testing::TempDir& dir) {
    shell::Session session;
    shell::setFolders(session, dir.path());
    // The report layouts come from the source tree, while the session's other folders lie under
    // the temporary one.
    session.drepo = testing::sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "02";
    session._nm = "2024";
    session.m_tencongty = vniBytes("Công ty TNHH Kế toán Sông Hồng");
    session.m_tenct = "Quvel";
    return session;
}

// Sets up one company with two months of books and the scripted shell to run the program in.
// January: 1111 opens with 800 against 4111, and 200 comes in. February opens with the 1000 that
// results, adds 2411 with an opening of 50, and moves 30 from 1111 to 2411. 1388 has no figures in
// either month.
class BangCdpsNtTest : public ::testing::Test {
  protected:
    BangCdpsNtTest() : set(rangeSession(dir)) {
        testing::makeCompany(data(), kFeb);
        testing::makeEmptyMonth(data(), kJan);
        // The parent 111 is given 999 although its child 1111 has 800. The reports below expect
        // 800 for 111, so a parent's figures must come from its children and not from its own row.
        addRows(data(), "TK", kJan,
                {account("111", "Tiền mặt", true, "999"),
                 account("1111", "Tiền Việt Nam", false, "800"),
                 account("1388", "Phải thu khác", false),
                 account("4111", "Vốn góp", false, "0", "800")});
        addRows(data(), "CTCT", kJan, {line("0001", "1111", "4111", "200")});
        // February carries January's closing and brings 2411 with an opening of its own.
        addRows(data(), "TK", kFeb,
                {account("111", "Tiền mặt", true), account("1111", "Tiền Việt Nam", false, "1000"),
                 account("1388", "Phải thu khác", false),
                 account("2411", "Xây dựng cơ bản", false, "50"),
                 account("4111", "Vốn góp", false, "0", "1000")});
        addRows(data(), "CTCT", kFeb, {line("0002", "2411", "1111", "30")});
        // The stored period and switches differ from most answers given below, so a test can tell
        // a value the program saved from one it left alone.
        EXPECT_TRUE(shell::writeSettings(data(), {{"tuthang", std::string("05/2023")},
                                                  {"denthang", std::string("05/2023")},
                                                  {"tkcap1", std::string("C")},
                                                  {"tkcap2", std::string("C")}}));
    }
    fs::path data() const { return dir / "DDATA1"; }
    fs::path work() const { return ledger::trialBalanceFile(data()); }
    // Answers must be queued before this call, in the order the dialogs open: the month range,
    // then the levels. The status is also true after a refusal or a cancel, so tests have to look
    // at the prompts, files and reports to tell what happened.
    Status run() {
        return bang_cdps_nt(set.context, set.reports, set.dialogs);
    }

    // Declared before `set`, whose initialiser takes its folders from it; members are initialised
    // in the order of declaration.
    testing::TempDir dir;
    testing::ProgramSet set;
};

// An expected row reads account, opening debit and credit, movement debit and credit, closing
// debit and credit. 1111 opens with 800, takes in January's 200, gives out February's 30 and
// closes with 800 + 200 - 30 = 970. The totals' movement is 200 + 30 = 230 on both sides, and the
// closing debit is 970 + 30 = 1000.
TEST_F(BangCdpsNtTest, TheRangeOpensOnItsFirstMonthAndSumsEveryMonthsLines) {
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then(levels("C", "C"));
    ASSERT_TRUE(run());
    // 2411 opens at 0: the range opens on January, whose books do not have it. The totals row
    // sums the level-1 accounts 111, 2411 and 4111 (1111 lies under 111; 1388 has no figure).
    EXPECT_EQ(testing::trialBalanceLines(work()),
              (std::vector<std::string>{"111 800 0 200 30 970 0", "1111 800 0 200 30 970 0",
                                        "2411 0 0 30 0 30 0", "4111 0 800 0 200 0 1000",
                                        "800 800 230 230 1000 1000"}));
    const auto titles = testing::openTableRows(work(), {"tieude"});
    // The title is stored in the rows of the work table, so each row is checked.
    for (const auto& title : titles)
        EXPECT_EQ(title[0], text::vni("Töø thaùng 01/2024 -> 02/2024"));
    // The chosen range replaces the 05/2023 that the fixture stored.
    EXPECT_EQ(set.setting("tuthang"), "01/2024");
    EXPECT_EQ(set.setting("denthang"), "02/2024");

    // The posting check named 2411 first, in a preview of its own; then the trial balance.
    ASSERT_EQ(set.reports.shown().size(), 2u);
    EXPECT_EQ(set.reports.shown()[0].name, "kqkt_tkcon");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    const auto findings =
        testing::openTableRows(data() / "KQKT.DBF", {"stt", "tkno", "stno", "ketqua"});
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(text::trimmed(findings[0][0]), "1");
    EXPECT_EQ(findings[0][1], "2411");
    // This is 2411's opening in February's own books, the 50 that the report leaves out by opening
    // the account at 0. Numeric fields come back padded to their width, hence the trimming.
    EXPECT_EQ(text::trimmed(findings[0][2]), "50");
    EXPECT_EQ(text::decode(text::Code::Vni, findings[0][3]),
              "Tài khoản mới từ tháng 02/2024: số dư đầu bằng 0");
    EXPECT_EQ(set.reports.shown()[1].name, "bang_cdps_nt");
    EXPECT_EQ(set.reports.shown()[1].mode, report::ShowMode::PreviewThenPrint);

    // The export folder gets a copy under the same file name with the same rows.
    EXPECT_EQ(testing::trialBalanceLines(set.exportFolder() / work().filename()),
              testing::trialBalanceLines(work()));
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
    // The gathered lines carry the month of the table they came from. Both postings are dated 15
    // January, so the date could not have given 02/2024.
    EXPECT_EQ(testing::openTableRows(data() / "CTCTTH.DBF", {"thang"}),
              (std::vector<std::vector<std::string>>{{"01/2024"}, {"02/2024"}}));
}

// The range now opens on February, whose books do have 2411. Its 50 counts as an opening, it
// closes with 50 + 30 = 80, and the posting check has no new account to name.
TEST_F(BangCdpsNtTest, AOneMonthRangeGivesThatMonthsRowsWithTheRangeTitle) {
    set.dialogs.then(monthRange("02", "2024", "02", "2024"));
    set.dialogs.then(levels("C", "C"));
    ASSERT_TRUE(run());
    // February's own openings do not balance (2411's 50 has no credit beside it): the totals
    // row shows it.
    EXPECT_EQ(testing::trialBalanceLines(work()),
              (std::vector<std::string>{"111 1000 0 0 30 970 0", "1111 1000 0 0 30 970 0",
                                        "2411 50 0 30 0 80 0", "4111 0 1000 0 0 0 1000",
                                        "1050 1000 30 30 1050 1000"}));
    EXPECT_EQ(testing::openTableRows(work(), {"tieude"})[0][0],
              text::vni("Töø thaùng 02/2024 -> 02/2024"));
    ASSERT_EQ(set.reports.shown().size(), 1u);  // nothing for the posting check to say
}

TEST_F(BangCdpsNtTest, LinesWithFaultsAreListedAndTheBuildGoesOn) {
    // One line with three faults: it debits the parent 111, credits 9999, which is not in the
    // accounts, and has 5 on one side against 4 on the other. The findings come in that order:
    // debit account, credit account, amounts.
    addRows(data(), "CTCT", kFeb, {line("0003", "111", "9999", "5", "4")});
    set.dialogs.then(monthRange("02", "2024", "02", "2024"));
    set.dialogs.then(levels("K", "C"));
    ASSERT_TRUE(run());
    const auto findings = testing::openTableRows(data() / "KQKT.DBF", {"ketqua"});
    ASSERT_EQ(findings.size(), 3u);
    EXPECT_EQ(findings[0][0], text::vni("Taøi khoaûn NÔÏ phaûi laø tk Con!"));
    EXPECT_EQ(findings[1][0], text::vni("Taøi khoaûn COÙ khoâng toàn taïi"));
    EXPECT_EQ(findings[2][0], text::vni("Soá tieàn taøi khoaûn NÔÏ, COÙ khoâng caân baèng"));
    ASSERT_EQ(set.reports.shown().size(), 2u);
    EXPECT_EQ(set.reports.shown()[1].name, "bang_cdps_nt");
}

TEST_F(BangCdpsNtTest, AnAccountWithAllSixFiguresZeroGivesNoRow) {
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then(levels("K", "C"));
    ASSERT_TRUE(run());
    // The space after 1388 makes the match cover the whole account number, so a longer number
    // starting with 1388 would not be caught.
    for (const std::string& row : testing::trialBalanceLines(work()))
        EXPECT_FALSE(row.starts_with("1388 ")) << row;
}

// Unlike the month's trial balance, the range keeps the switches before it tests them.
TEST_F(BangCdpsNtTest, ABlankSwitchIsKeptThenRefused) {
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then(levels("K", " "));
    // The refusal is not an error status; the missing report and files below show it.
    ASSERT_TRUE(run());
    EXPECT_EQ(set.setting("tkcap1"), "K");
    EXPECT_EQ(set.setting("tkcap2"), "");
    EXPECT_TRUE(set.reports.shown().empty());
    // The switches are tested before the posting check, so not even its findings table is made.
    EXPECT_FALSE(fs::exists(data() / "KQKT.DBF"));
    ASSERT_EQ(set.dialogs.openedAs<ledger::KhoangCap>().size(), 1u);
    // The record keeps the dialog as it was opened, showing the stored C and not the K that was
    // answered.
    EXPECT_EQ(text::trimmed(set.dialogs.openedAs<ledger::KhoangCap>()[0].cap1), "C");
}

// Stops the program at three points in turn: a range that ends before it starts, a range whose
// first month has no table, and a good range whose levels dialog is left unanswered. The first two
// stop with a message before the levels are asked.
TEST_F(BangCdpsNtTest, ARefusedPeriodOrCancelBuildsNothing) {
    set.dialogs.then(monthRange("02", "2024", "01", "2024"));
    ASSERT_TRUE(run());
    EXPECT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_TRUE(set.dialogs.openedAs<ledger::KhoangCap>().empty());
    EXPECT_FALSE(fs::exists(data() / "TKTH.DBF"));

    set.dialogs.then(monthRange("12", "2023", "01", "2024"));
    ASSERT_TRUE(run());
    // Boxes add up over the runs of one test, so the second refusal makes two.
    ASSERT_EQ(set.prompter.boxes().size(), 2u);
    EXPECT_EQ(set.prompter.boxes()[1].text,
              text::vni("Thaùng 12 naêm 2023 khoâng coù soá lieäu (thieáu baûng TK122023.DBF)"));
    EXPECT_FALSE(fs::exists(data() / "TKTH.DBF"));

    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    ASSERT_TRUE(run());  // khoang_cap closed without an answer
    // Counts all three runs: the two refused ones never reached this dialog.
    EXPECT_EQ(set.dialogs.openedAs<ledger::KhoangCap>().size(), 1u);
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_FALSE(fs::exists(work()));
    // An unanswered dialog leaves the stored switch as it was.
    EXPECT_EQ(set.setting("tkcap1"), "C");
}

// Runs the program through the registry, as opposed to the direct call in run(). The variables are
// compared in order: four of the month range, then two of the levels. With the first switch at K
// the parent row 111 is gone, while 1111 and 4111 remain. January alone gives 800 + 200 = 1000 for
// both.
TEST_F(BangCdpsNtTest, IsRegisteredWithBothDialogsVariables) {
    shell::ProgramHost host(set.context, set.reports, set.dialogs);
    registerRangeReportPrograms(host);
    const auto* runnable = set.registry.runnable("bang_cdps_nt");
    ASSERT_NE(runnable, nullptr);
    EXPECT_EQ(runnable->fields,
              (std::vector<std::string>{"th1", "nm1", "th2", "nm2", "cap1", "cap2"}));
    set.dialogs.then(monthRange("01", "2024", "01", "2024"));
    set.dialogs.then(levels("K", "C"));
    ASSERT_TRUE(runnable->run());
    EXPECT_EQ(testing::trialBalanceLines(work()),
              (std::vector<std::string>{"1111 800 0 200 0 1000 0", "4111 0 800 0 200 0 1000",
                                        "800 800 200 200 1000 1000"}));
}

// The month-range reports have a pad of their own, before the system pad (which stays last, with
// the program's exit), and the month's trial balance its bar among the books.
TEST(InstalledMenu, RunsBothTrialBalances) {
    auto rows =
        shell::readMenuRows(testing::sourceDir() / "resources" / "data" / shell::kMenuSource);
    ASSERT_TRUE(rows) << rows.message();
    // Gives the pad number of the first row that runs the command, or 0 when no row does. The
    // checks against 0 below therefore mean that the command is on the menu.
    const auto padOf = [&](const char* command) {
        for (const auto& row : *rows)
            if (row.procedure == command) return row.padnum;
        return 0;
    };
    const int range = padOf("DO bang_cdps_nt");
    ASSERT_NE(range, 0);
    EXPECT_NE(padOf("DO bang_cdps"), 0);
    EXPECT_NE(range, padOf("DO bang_cdps"));
    // The last pad is the one with the highest number, whatever the order of the rows, so the
    // whole table is walked.
    int lastPad = 0;
    for (const auto& row : *rows) {
        lastPad = std::max(lastPad, row.padnum);
        // The row with bar number 0 holds the pad's own caption, kept in TCVN3 and not in the VNI
        // of the report tables.
        if (row.padnum == range && row.barnum == 0)
            EXPECT_EQ(row.bar, text::tcvn3("Sæ s¸ch nhiÒu th¸ng"));
    }
    EXPECT_LT(range, lastPad);
    EXPECT_EQ(padOf("DO ThangTiep"), lastPad);
}

TEST_F(BangCdpsNtTest, BothLayoutsReadAsKeptAndTheirPdfsReadBackInVietnamese) {
    // Debits the parent 111, so the check's page lists a faulty posting as well as the new account
    // 2411.
    addRows(data(), "CTCT", kFeb, {line("0003", "111", "1111", "5")});
    set.dialogs.then(monthRange("01", "2024", "02", "2024"));
    set.dialogs.then(levels("C", "C"));
    ASSERT_TRUE(run());
    ASSERT_EQ(set.reports.shown().size(), 2u);
    const report::ComposedReport pages = testing::composeShown(set, work());
    testing::expectText(
        testing::sourceDir() / "tests" / "rangereports" / "expected" / "bang_cdps_nt_page1.txt",
        report::dumpPages(pages));
    auto checkRows = table::Table::open(data() / "KQKT.DBF");
    ASSERT_TRUE(checkRows);
    // The check's pages are composed here from its findings table, with the folder and parameters
    // recorded when the program showed it.
    report::TableRowSource source(**checkRows);
    auto checkPages = report::composeNamed(set.reports.shown()[0].folder, "kqkt_tkcon", source,
                                           set.reports.shown()[0].parameters);
    ASSERT_TRUE(checkPages) << checkPages.message();
    testing::expectText(
        testing::sourceDir() / "tests" / "rangereports" / "expected" / "kqkt_tkcon_page1.txt",
        report::dumpPages(*checkPages));

    // The text dumps above have been compared by now, so a machine without pdftotext skips just
    // the PDF part.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = testing::pdfText(pages, data());
    // The tables hold VNI bytes, while these words are Unicode: finding them shows that the text
    // was converted on its way into the PDF.
    for (const char* word :
         {"BẢNG CÂN ĐỐI SỐ PHÁT SINH NHIỀU THÁNG", "Từ tháng 01/2024 -> 02/2024", "Tiền Việt Nam",
          "Xây dựng cơ bản", "Vốn góp", "Mẹ", "Tổng cộng", "Trang 1"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
    const std::string checkText = testing::pdfText(*checkPages, data());
    for (const char* word : {"KẾT QUẢ KIỂM TRA BÚT TOÁN", "Tài khoản NỢ phải là tk Con!",
                             "Tài khoản mới từ tháng 02/2024", "Xây dựng cơ bản"})
        EXPECT_NE(checkText.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace quvel::rangereports
