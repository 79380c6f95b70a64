// bang_cdps, the month's trial balance, run over a small working month made in code: the rows of
// each pair of level switches (figures worked out by hand from the openings and lines below),
// the title, the switches the settings keep, Cancel and a blank switch, the no-data message,
// the export copy and its reported failure, the registration, and the layout's page kept as
// text beside this test and read back from its PDF.
#include "statements/bang_cdps.h"

#include <gtest/gtest.h>

#include <fstream>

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

class BangCdpsTest : public ::testing::Test {
  protected:
    BangCdpsTest() : set(monthSession(month)) {
        setOpening("1111", "1000000", "0");
        setOpening("4111", "0", "1000000");
        line(VoucherKind::PT, "0001", "1111", "5111", "300000");
        line(VoucherKind::PC, "0001", "6421", "1111", "120000");
        line(VoucherKind::BT, "0001", "131", "5112", "50000");
        EXPECT_TRUE(shell::writeSettings(
            month.dataFolder(), {{"tkcap1", std::string("C")}, {"tkcap2", std::string("K")}}));
    }
    void setOpening(const char* sotk, const char* sdno, const char* sdco) {
        auto chart = table::Table::open(month.file("TK"), &data::accountLayout(),
                                        table::OpenMode::ReadWrite);
        ASSERT_TRUE(chart) << chart.message();
        ASSERT_TRUE((*chart)->setOrder("sotk"));
        ASSERT_TRUE((*chart)->seek(text::padRight(sotk, 8), table::SeekMode::Exact)) << sotk;
        ASSERT_TRUE((*chart)->replace("sdno", *text::Decimal::parse(sdno)));
        ASSERT_TRUE((*chart)->replace("sdco", *text::Decimal::parse(sdco)));
        ASSERT_TRUE((*chart)->close());
    }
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
    fs::path exported() const { return set.exportFolder() / work().filename(); }

    testing::VoucherMonth month;
    testing::ProgramSet set;
};

const std::vector<std::string> kLeaves = {"1111 1000000 0 300000 120000 1180000 0",
                                          "131 0 0 50000 0 50000 0",
                                          "4111 0 1000000 0 0 0 1000000",
                                          "5111 0 0 0 300000 0 300000",
                                          "5112 0 0 0 50000 0 50000",
                                          "6421 0 0 120000 0 120000 0"};
const std::vector<std::string> kParents = {
    "111 1000000 0 300000 120000 1180000 0", "411 0 1000000 0 0 0 1000000",
    "511 0 0 0 350000 0 350000", "642 0 0 120000 0 120000 0"};

TEST_F(BangCdpsTest, ListsTheLeavesWithTheMonthTitleAndKeepsTheSwitches) {
    set.dialogs.then(levels("K", "C"));
    ASSERT_TRUE(run());

    ASSERT_EQ(set.dialogs.openedAs<ledger::KhoangCap>().size(), 1u);
    EXPECT_EQ(text::trimmed(set.dialogs.openedAs<ledger::KhoangCap>()[0].cap1), "C");  // as the settings kept them
    EXPECT_EQ(text::trimmed(set.dialogs.openedAs<ledger::KhoangCap>()[0].cap2), "K");
    EXPECT_FALSE(set.dialogs.openedAs<ledger::KhoangCap>()[0].btv);
    EXPECT_EQ(set.setting("tkcap1"), "K");
    EXPECT_EQ(set.setting("tkcap2"), "C");

    EXPECT_EQ(testing::trialBalanceLines(work()), kLeaves);
    auto table = testing::openTableRows(work(), {"tieude", "maxl", "tentk"});
    ASSERT_EQ(table.size(), kLeaves.size());
    EXPECT_EQ(table[0][0], text::vni("Thaùng 03/2024"));
    EXPECT_EQ(table[0][1], text::vni("Con"));
    EXPECT_EQ(table[0][2], vniBytes("Tiền Việt Nam"));

    ASSERT_EQ(set.reports.shown().size(), 1u);
    const auto& shown = set.reports.shown()[0];
    EXPECT_EQ(shown.name, "bang_cdps");
    EXPECT_EQ(shown.mode, report::ShowMode::PreviewThenPrint);
    EXPECT_EQ(testing::trialBalanceLines(shown), kLeaves);
    ASSERT_TRUE(shown.parameters.find("thang"));
    EXPECT_EQ(*shown.parameters.find("thang"), "03");

    EXPECT_EQ(testing::trialBalanceLines(exported()), kLeaves);
    EXPECT_TRUE(set.prompter.boxes().empty());
    EXPECT_EQ(set.frame.calls, (std::vector<bool>{true, false}));
}

TEST_F(BangCdpsTest, ParentsOnlyOrBothLevels) {
    set.dialogs.then(levels("C", "K"));
    ASSERT_TRUE(run());
    EXPECT_EQ(testing::trialBalanceLines(work()), kParents);

    set.dialogs.then(levels("C", "C"));
    ASSERT_TRUE(run());
    const std::vector<std::string> both = {kParents[0], kLeaves[0],  kLeaves[1], kParents[1],
                                           kLeaves[2],  kParents[2], kLeaves[3], kLeaves[4],
                                           kParents[3], kLeaves[5]};
    EXPECT_EQ(testing::trialBalanceLines(work()), both);
    EXPECT_EQ(testing::openTableRows(work(), {"maxl"})[0][0], text::vni("Meï"));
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
    EXPECT_TRUE(set.reports.shown().empty());
    EXPECT_TRUE(testing::trialBalanceLines(work()).empty());
    ASSERT_TRUE(fs::exists(exported()));
    EXPECT_TRUE(testing::trialBalanceLines(exported()).empty());
}

// As the list reports do: a copy that cannot be made is said, not passed over.
TEST_F(BangCdpsTest, AFailedExportCopyIsReported) {
    fs::create_directories(set.exportFolder().parent_path());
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
    ASSERT_TRUE(runnable->run());
    EXPECT_EQ(testing::trialBalanceLines(work()), kParents);
}

TEST_F(BangCdpsTest, ThePageReadsAsKeptAndItsPdfReadsBackInVietnamese) {
    set.dialogs.then(levels("C", "C"));
    ASSERT_TRUE(run());
    const report::ComposedReport pages = testing::composeShown(set, work());
    testing::expectText(
        testing::sourceDir() / "tests" / "statements" / "expected" / "bang_cdps_page1.txt",
        report::dumpPages(pages));
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = testing::pdfText(pages, month.dataFolder());
    for (const char* word :
         {"BẢNG CÂN ĐỐI SỐ PHÁT SINH", "Tháng 03/2024", "Công ty TNHH Kế toán Sông Hồng",
          "Tiền Việt Nam", "Vốn góp của chủ sở hữu", "Doanh thu bán hàng hóa",
          "Chi phí quản lý doanh nghiệp", "1.180.000", "Trang 1"})
        EXPECT_NE(text.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace quvel::statements
