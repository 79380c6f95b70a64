// socai_chitiet_nt and socai_tonghop_nt over three small months made in code (figures worked out
// by hand): the detailed ledger restated month by month (a month without lines for the account
// has no rows, the next opening on the previous closing), its export copy and kept settings, the
// summary's pair rows with their standard text, the layouts the switches choose, an empty result
// shown after its message, the refusals that build nothing, the registration, and the detailed
// ledger's page and PDF.
#include "rangereports/range_ledgers.h"

#include <gtest/gtest.h>

#include "platform/report/page_dump.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "rangereports/range_book_fixture.h"
#include "rangereports/range_report_programs.h"
#include "shell/program_host.h"
#include "shell/reports/range_settings.h"

namespace quvel::rangereports {
namespace {

namespace fs = std::filesystem;
using data::Period;
using testing::addRows;
using testing::chartRow;
using testing::monthRange;
using testing::postingLine;

// The month number comes first, then the year. These three periods are the months that
// askFirstQuarter covers as 01/2024 to 03/2024.
constexpr Period kJan{1, 2024}, kFeb{2, 2024}, kMar{3, 2024};

// "thang soct tkdu stno stco nodk codk nock cock" per SOCAI_CT row.
std::vector<std::string> ledgerLines(const fs::path& file) {
    std::vector<std::string> lines;
    for (const auto& row : testing::openTableRows(file, {"sotk", "thang", "soct", "tkdu", "stno",
                                                         "stco", "nodk", "codk", "nock", "cock"})) {
        std::string line;
        // A blank value still adds its separating space once the line has text, so empty columns
        // stay visible: the summary's blank thang and soct turn "1111" and "131" into "1111   131"
        // with three spaces.
        for (const std::string& value : row)
            line += (line.empty() ? "" : " ") + text::trimmed(value);
        lines.push_back(line);
    }
    return lines;
}

// RangeBookMonths brings the data folder, the work table's path and the program set with its
// scripted dialogs. The constructor fills the three months, so each test starts on the same books
// and has just to queue its answers before it runs a ledger.
class RangeLedgersTest : public ::testing::Test, public testing::RangeBookMonths {
  protected:
    // The openings are typed in by hand and must agree with the postings of the month before.
    // Account 1111 opens January at 1000, takes 300 and gives 100, so February says 1200; 131 goes
    // 0, 100, 150 and 5111 goes 0, 300, 350 on the credit side. Changing one amount means changing
    // the later charts and the expected rows too.
    RangeLedgersTest() {
        addRows(
            data(), "TK", kJan,
            {chartRow("111", "Tiền mặt", true), chartRow("1111", "Tiền Việt Nam", false, "1000"),
             chartRow("131", "Phải thu của khách hàng", false),
             chartRow("4111", "Vốn góp", false, "0", "1000"),
             chartRow("5111", "Doanh thu bán hàng", false)});
        addRows(data(), "CTCT", kJan,
                {postingLine("PT", "0001", "20240115", "1111", "5111", "300", "KH01"),
                 postingLine("PC", "0002", "20240120", "131", "1111", "100")});
        addRows(
            data(), "TK", kFeb,
            {chartRow("111", "Tiền mặt", true), chartRow("1111", "Tiền Việt Nam", false, "1200"),
             chartRow("131", "Phải thu của khách hàng", false, "100"),
             chartRow("4111", "Vốn góp", false, "0", "1000"),
             chartRow("5111", "Doanh thu bán hàng", false, "0", "300")});
        // February moves 131 and 5111 but leaves 1111 alone. This is the gap that shows a month
        // without lines giving no row for 1111, while its balance still carries over to March.
        addRows(data(), "CTCT", kFeb, {postingLine("BT", "0003", "20240210", "131", "5111", "50")});
        addRows(
            data(), "TK", kMar,
            {chartRow("111", "Tiền mặt", true), chartRow("1111", "Tiền Việt Nam", false, "1200"),
             chartRow("131", "Phải thu của khách hàng", false, "150"),
             chartRow("4111", "Vốn góp", false, "0", "1000"),
             chartRow("5111", "Doanh thu bán hàng", false, "0", "350")});
        addRows(data(), "CTCT", kMar, {postingLine("PT", "0004", "20240305", "1111", "131", "80")});
    }
    // Answers must be queued before this call: the program asks for the month range first and for
    // the accounts after it.
    Status detailed() {
        return socai_chitiet_nt(set.context, set.reports, set.dialogs);
    }
    Status summary() {
        return socai_tonghop_nt(set.context, set.reports, set.dialogs);
    }
    void askFirstQuarter() {
        set.dialogs.then(monthRange("01", "2024", "03", "2024"));
    }
};

// January's two rows both carry the month's opening and closing, not a running balance: 1000 + 300
// - 100 = 1200. February gives no row, and March opens on 1200 and closes on 1200 + 80 = 1280.
TEST_F(RangeLedgersTest, EachMonthOpensOnThePreviousClosingAndAMonthWithoutLinesHasNoRows) {
    askFirstQuarter();
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("1111", "1111"));
    ASSERT_TRUE(detailed());
    EXPECT_EQ(ledgerLines(work()),
              (std::vector<std::string>{"1111 01/2024 0001 5111 300 0 1000 0 1200 0",
                                        "1111 01/2024 0002 131 0 100 1000 0 1200 0",
                                        "1111 03/2024 0004 131 80 0 1200 0 1280 0"}));
    // The voucher number is repeated in the column of the side it moved: 0001 debits 1111, so it
    // stands under no, and 0002 credits it, so it stands under co. The customer code is added in
    // brackets where the posting has one.
    const auto described = testing::openTableRows(work(), {"diengiai", "no", "co"});
    EXPECT_EQ(described[0], (std::vector<std::string>{"Dien giai 0001 (KH01)", "0001", ""}));
    EXPECT_EQ(described[1], (std::vector<std::string>{"Dien giai 0002", "", "0002"}));

    ASSERT_EQ(set.reports.shown().size(), 1u);  // the posting check found nothing
    EXPECT_EQ(set.reports.shown()[0].name, "socai_ct_nt");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewThenPrint);
    // The export copy bears the work table's own file name and must read the same row by row.
    EXPECT_EQ(ledgerLines(set.exportFolder() / work().filename()), ledgerLines(work()));
    EXPECT_EQ(set.setting("tutk"), "1111");
    EXPECT_EQ(set.setting("dentk"), "1111");
    EXPECT_EQ(set.setting("tkcap1"), "K");
    // The frame is called with true and then with false, once each, so a run that forgot the
    // second call would fail here.
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(RangeLedgersTest, TheDialogOpensOnTheKeptRangeWithParentsOffAndLeavesOn) {
    // The two level switches are kept here the opposite way round from what the dialog should open
    // on. If the program read them back, cap1 would come up as C and cap2 as K.
    ASSERT_TRUE(shell::writeSettings(data(), {{"tutk", std::string("131")},
                                              {"dentk", std::string("5111")},
                                              {"tkcap1", std::string("C")},
                                              {"tkcap2", std::string("K")}}));
    askFirstQuarter();
    ASSERT_TRUE(detailed());  // closed by its box: nothing built
    ASSERT_EQ(set.dialogs.openedAs<ledger::KhoangTkNt>().size(), 1u);
    // The kept account range does come back. The texts are trimmed, so padding in the dialog's
    // variables makes no difference.
    EXPECT_EQ(text::trimmed(set.dialogs.openedAs<ledger::KhoangTkNt>()[0].sotk1), "131");
    EXPECT_EQ(text::trimmed(set.dialogs.openedAs<ledger::KhoangTkNt>()[0].sotk2), "5111");
    EXPECT_EQ(set.dialogs.openedAs<ledger::KhoangTkNt>()[0].cap1, "K");
    EXPECT_EQ(set.dialogs.openedAs<ledger::KhoangTkNt>()[0].cap2, "C");
    EXPECT_EQ(set.dialogs.openedAs<ledger::KhoangTkNt>()[0].bcnt1, "K");
    EXPECT_EQ(set.dialogs.openedAs<ledger::KhoangTkNt>()[0].bcnt2, "C");
    EXPECT_TRUE(set.reports.shown().empty());
    // Leaving the accounts dialog must stop the run before the work table is written, though the
    // status is still a success.
    EXPECT_FALSE(fs::exists(work()));
}

// The order of steps matters here: the typed accounts are stored first, then the blank one stops
// the run. The stored range therefore changes even though no ledger is made, and a blank typed as
// a space reads back as an empty text.
TEST_F(RangeLedgersTest, ABlankAccountIsKeptThenEndsTheRunBeforeTheCheck) {
    askFirstQuarter();
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("1111", " "));
    ASSERT_TRUE(detailed());
    EXPECT_EQ(set.setting("tutk"), "1111");
    EXPECT_EQ(set.setting("dentk"), "");
    EXPECT_TRUE(set.reports.shown().empty());
    // The missing KQKT.DBF is the sign that the run stopped before the posting check.
    EXPECT_FALSE(fs::exists(data() / "KQKT.DBF"));
    EXPECT_FALSE(fs::exists(work()));
}

// The range runs backwards, from March to January. One message box is the whole outcome: the
// status stays a success and the accounts dialog does not open.
TEST_F(RangeLedgersTest, ARefusedRangeNeverAsksTheAccounts) {
    set.dialogs.then(monthRange("03", "2024", "01", "2024"));
    ASSERT_TRUE(detailed());
    EXPECT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_TRUE(set.dialogs.openedAs<ledger::KhoangTkNt>().empty());
}

TEST_F(RangeLedgersTest, NothingInTheRangeIsSaidAndTheEmptyBookShownAllTheSame) {
    askFirstQuarter();
    // No account from 3331 to 3339 is in the charts made above, so the ledger has no rows to find.
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("3331", "3339"));
    ASSERT_TRUE(detailed());
    EXPECT_TRUE(ledgerLines(work()).empty());
    ASSERT_EQ(set.prompter.boxes().size(), 1u);
    EXPECT_EQ(set.prompter.boxes()[0].text, text::vni("Khoâng coù soá lieäu thoûa ñieàu kieän!"));
    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "socai_ct_nt");
}

// With bcnt1 at K the value of bcnt2 makes no difference. With bcnt1 at C, bcnt2 picks between the
// two nt layouts: K gives socai_ctnt_nt and C gives socai_ctnt1_nt, and the summary follows the
// same pattern.
TEST_F(RangeLedgersTest, TheCurrencySwitchesChooseTheLayout) {
    const struct {
        const char* bcnt1;
        const char* bcnt2;
        const char* detailedLayout;
        const char* summaryLayout;
    } cases[] = {{"K", "C", "socai_ct_nt", "socai_th_nt"},
                 {"K", "K", "socai_ct_nt", "socai_th_nt"},
                 {"C", "K", "socai_ctnt_nt", "socai_thnt_nt"},
                 {"C", "C", "socai_ctnt1_nt", "socai_thnt1_nt"}};
    // The cases share one fixture and the shown reports pile up, so each check reads the last one.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.bcnt1) + c.bcnt2);
        askFirstQuarter();
        set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("1111", "1111", "K", "C", c.bcnt1, c.bcnt2));
        ASSERT_TRUE(detailed());
        EXPECT_EQ(set.reports.shown().back().name, c.detailedLayout);
        // The detailed ledger has to be composed before the summary runs, because the results of
        // both are read from the same work table.
        EXPECT_FALSE(testing::composeShown(set, work()).pages.empty());  // it composes
        askFirstQuarter();
        set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("1111", "1111", "K", "C", c.bcnt1, c.bcnt2));
        ASSERT_TRUE(summary());
        EXPECT_EQ(set.reports.shown().back().name, c.summaryLayout);
        EXPECT_FALSE(testing::composeShown(set, work()).pages.empty());
    }
}

// Lines are gathered by counter account and side over the whole range. Account 131 keeps two rows,
// 80 debit and 100 credit, because the sides are not set off against each other. The opening 1000
// stands on the first row and the closing on the last: 1000 + 80 + 300 - 100 = 1280.
TEST_F(RangeLedgersTest, TheSummaryGivesOnePairRowWithItsTextAndNoExportCopy) {
    askFirstQuarter();
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("1111", "1111"));
    ASSERT_TRUE(summary());
    EXPECT_EQ(ledgerLines(work()),
              (std::vector<std::string>{"1111   131 80 0 1000 0 0 0", "1111   5111 300 0 0 0 0 0",
                                        "1111   131 0 100 0 0 1280 0"}));
    const auto texts = testing::openTableRows(work(), {"diengiai"});
    // The pair with 131 has no standard text and stays blank, while 1111 against 5111 gets one.
    EXPECT_EQ(texts[0][0], "");
    EXPECT_EQ(texts[1][0], "Thu tien ban hang");
    EXPECT_FALSE(fs::exists(set.exportFolder() / work().filename()));
}

// The range names 111 alone, yet the leaf 1111 is listed as well: three lines under the parent,
// then the same three under the leaf. The parent shows 1000 and 1200 as its balances although its
// own chart rows are given no figure.
TEST_F(RangeLedgersTest, AParentListsItsLeavesLinesWhenParentsAreSwitchedOn) {
    askFirstQuarter();
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("111", "111", "C", "C"));
    ASSERT_TRUE(detailed());
    const auto lines = ledgerLines(work());
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "111 01/2024 0001 5111 300 0 1000 0 1200 0");
    EXPECT_EQ(lines[2], "111 03/2024 0004 131 80 0 1200 0 1280 0");
    EXPECT_EQ(lines[3], "1111 01/2024 0001 5111 300 0 1000 0 1200 0");
}

// The field names are compared in order: the range dialog's four variables come first, then those
// of the accounts dialog.
TEST_F(RangeLedgersTest, BothLedgersAreRegisteredWithTheirDialogsVariables) {
    shell::ProgramHost host(set.context, set.reports, set.dialogs);
    registerRangeBookPrograms(host);
    for (const char* name : {"socai_chitiet_nt", "socai_tonghop_nt"}) {
        const auto* runnable = set.registry.runnable(name);
        ASSERT_NE(runnable, nullptr) << name;
        EXPECT_EQ(runnable->fields,
                  (std::vector<std::string>{"th1", "nm1", "th2", "nm2", "sotk1", "sotk2", "cap1",
                                            "cap2", "bcnt1", "bcnt2"}));
    }
    // Running through the registry takes the same queued answers as a direct call and must give
    // the same three rows for 1111.
    askFirstQuarter();
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("1111", "1111"));
    ASSERT_TRUE(set.registry.runnable("socai_chitiet_nt")->run());
    EXPECT_EQ(ledgerLines(work()).size(), 3u);
}

TEST_F(RangeLedgersTest, TheDetailedLedgersPageReadsAsKeptAndItsPdfReadsBackInVietnamese) {
    askFirstQuarter();
    set.dialogs.then<ledger::KhoangTkNt>(testing::accounts("111", "1111", "C", "C"));
    ASSERT_TRUE(detailed());
    const report::ComposedReport pages = testing::composeShown(set, work());
    // The page text is compared with the kept file before pdftotext is looked for, so this part is
    // checked on a machine without that tool too.
    testing::expectText(
        testing::sourceDir() / "tests" / "rangereports" / "expected" / "socai_ct_nt_page1.txt",
        report::dumpPages(pages));
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = testing::pdfText(pages, data());
    // The words are looked for one by one, so line breaks and spacing in the extracted text do not
    // matter. 1.280 is March's closing balance with a dot between the thousands.
    for (const char* word :
         {"SỔ CÁI CHI TIẾT TÀI KHOẢN NHIỀU THÁNG", "Từ tháng 01/2024 -> 03/2024", "Tiền Việt Nam",
          "Tháng", "01/2024", "03/2024", "Số dư đầu tháng", "Số dư cuối tháng", "1.280", "Trang 1"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace quvel::rangereports
