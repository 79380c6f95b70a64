// The income statements as the statement run calls them, over the installed catalog SOTK and
// templates KQKD and KQKD_MAU2: a small gathered range written in code (the pair rows in
// SOCAI_CT, the template's amounts worked out by hand, the progress form over every catalog row,
// the layout of each kind shown in preview only, the export copy); three demo months with both
// families of closing entries posted, where line 60 (70 of the older form) is the result that
// the closing moved from 911 into 421, summed here from the months' posting lines; and the
// first page of KQKD kept beside this test and read back from its PDF.
#include "statements/income_statement.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "closing/closing_run.h"
#include "data/book_tables.h"
#include "data/period.h"
#include "data/range_tables.h"
#include "data/statement_tables.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "platform/text/literal.h"
#include "shell/drive_path.h"
#include "shell/reports/report_run.h"
#include "statements/statement_run.h"
#include "statements/trial_balance_fixture.h"
#include "support/demo_months.h"
#include "support/voucher_month.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using testing::vniBytes;
using text::Decimal;

shell::Session monthSession(const fs::path& dataFolder) {
    shell::Session session;
    shell::setFolders(session, dataFolder.parent_path());
    session.drepo = testing::sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    session.m_tencongty = vniBytes("Công ty TNHH Kế toán Sông Hồng");
    session.m_diachi = vniBytes("25 Phố Huế, Hai Bà Trưng, Hà Nội");
    session.m_tenct = "Quvel";
    return session;
}

// The amounts of a template file by line code (the first line of each code).
std::map<std::string, long long> amountsByCode(const fs::path& file) {
    std::map<std::string, long long> out;
    for (const auto& row : testing::openTableRows(file, {"maso", "sotien"})) {
        const std::string code = text::trimmed(row[0]);
        if (!out.contains(code)) out[code] = Decimal::parse(row[1])->wholePart();
    }
    return out;
}

class IncomeStatementRunTest : public ::testing::Test {
  protected:
    IncomeStatementRunTest() : set(monthSession(month.dataFolder())) {}

    // A gathered posting line of CTCTTH.
    void gathered(const char* tkno, const char* tkco, const char* amount) {
        auto lines = table::Table::open(file("CTCTTH"), &data::rangePostingLineLayout(),
                                        table::OpenMode::ReadWrite);
        ASSERT_TRUE(lines) << lines.message();
        ASSERT_TRUE((*lines)->appendRow(
            {{"tkno", "tkco", "stno", "stco"}, {tkno, tkco, amount, amount}}));
        ASSERT_TRUE((*lines)->close());
    }
    fs::path file(std::string_view stem) const {
        return table::resolveTableFile(month.dataFolder(), std::string(stem) + ".DBF");
    }
    Status runKind(IncomeForm form, const char* kind) {
        StatementRun run{set.context, set.reports, {{3, 2024}, {3, 2024}}, kind};
        return incomeStatement(run, form);
    }
    // A month of sales with a discount and a return, costs, other income and tax, closed.
    void closedMonth() {
        gathered("131", "5111", "10000");
        gathered("1111", "5113", "2000");
        gathered("5211", "131", "500");   // trade discount
        gathered("5212", "1111", "300");  // a return on services
        gathered("632", "1561", "6000");
        gathered("6421", "1111", "700");
        gathered("6411", "1111", "400");
        gathered("1121", "515", "50");
        gathered("635", "1111", "80");
        gathered("1111", "711", "30");
        gathered("811", "1111", "20");
        gathered("8211", "3334", "100");
        gathered("5111", "5211", "500");  // the closing entries
        gathered("5113", "5212", "300");
        gathered("5111", "911", "9500");
        gathered("5113", "911", "1700");
        gathered("515", "911", "50");
        gathered("711", "911", "30");
        gathered("911", "632", "6000");
        gathered("911", "635", "80");
        gathered("911", "6411", "400");
        gathered("911", "6421", "700");
        gathered("911", "811", "20");
        gathered("911", "8211", "100");
        gathered("911", "4212", "3980");
    }

    testing::VoucherMonth month;
    testing::ProgramSet set;
};

TEST_F(IncomeStatementRunTest, TheFullFormOverAClosedMonth) {
    closedMonth();
    ASSERT_TRUE(runKind(IncomeForm::Full, "KQKD"));
    // Revenue 12000 gross, deductions 800, so net 11200; 11200 - 6000 + 50 - 80 - 400 - 700 =
    // 4070 from operations; other 10; tax 100: the 3980 the closing moved into 4212.
    const std::map<std::string, long long> expected = {
        {"01", 12000}, {"02", 800}, {"10", 11200}, {"11", 6000}, {"20", 5200}, {"21", 50},
        {"22", 80},    {"23", 80},  {"24", 400},   {"25", 700},  {"30", 4070}, {"31", 30},
        {"32", 20},    {"40", 10},  {"50", 4080},  {"51", 100},  {"52", 0},    {"60", 3980}};
    EXPECT_EQ(amountsByCode(file("KQKD")), expected);

    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "KQKD");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewOnly);
    EXPECT_TRUE(fs::exists(table::resolveTableFile(set.exportFolder(), "KQKD.DBF")));

    // The pair rows of the marked accounts, in catalog order; 911 is not marked.
    auto pairs = testing::openTableRows(file("SOCAI_CT"), {"sotk", "tkdu", "stno", "stco"});
    for (auto& row : pairs)
        for (auto& value : row) value = text::trimmed(value);
    ASSERT_FALSE(pairs.empty());
    EXPECT_EQ(pairs.front(), (std::vector<std::string>{"511", "1111", "0", "2000"}));
    for (const auto& row : pairs) EXPECT_NE(row[0], "911");
    // The progress form walked every catalog row, the NSNN ones too.
    ASSERT_FALSE(set.prompter.progresses().empty());
    const auto& progress = *set.prompter.progresses().front();
    auto catalog = table::Table::open(file("SOTK"));
    ASSERT_TRUE(catalog);
    EXPECT_EQ(progress.upper, static_cast<long>((*catalog)->count()));
    EXPECT_EQ(progress.messages.front(),
              text::vni("Chöông trình ñang laäp soå caùi toång hôïp taøi khoaûn: ") + "133");
}

TEST_F(IncomeStatementRunTest, TheShortFormWritesTheSameTableAndTheOlderFormItsOwn) {
    closedMonth();
    ASSERT_TRUE(runKind(IncomeForm::Full, "KQKD"));
    ASSERT_TRUE(runKind(IncomeForm::Short, "KQKD48"));
    // The short form counts line 25 and leaves out 52: 30 = 5200 + 50 - 80 - (400 + 700).
    auto shortForm = amountsByCode(file("KQKD"));
    EXPECT_EQ(shortForm["30"], 4070);
    EXPECT_EQ(shortForm["50"], 4080);
    EXPECT_EQ(shortForm["60"], 3980);
    ASSERT_TRUE(runKind(IncomeForm::Older, "KQKD_MAU2"));
    auto older = amountsByCode(file("KQKD_MAU2"));
    EXPECT_EQ(older["10"], 11200);
    EXPECT_EQ(older["30"], 5200 - 400 - 700);
    EXPECT_EQ(older["40"], 50 - 80);
    EXPECT_EQ(older["50"], 10);
    EXPECT_EQ(older["70"], 3980);
    // The last run of KQKD48 is what KQKD still holds.
    EXPECT_EQ(amountsByCode(file("KQKD"))["60"], 3980);

    ASSERT_EQ(set.reports.shown().size(), 3u);
    EXPECT_EQ(set.reports.shown()[1].name, "KQKD48");
    EXPECT_EQ(set.reports.shown()[2].name, "KQKD_MAU2");
    EXPECT_TRUE(fs::exists(table::resolveTableFile(set.exportFolder(), "KQKD_MAU2.DBF")));
}

TEST_F(IncomeStatementRunTest, ACatalogWithoutKqkdAccountsGivesNoPairRowsAndEveryLineZero) {
    closedMonth();
    {
        auto catalog = table::Table::open(file("SOTK"), &data::statementAccountLayout(),
                                          table::OpenMode::ReadWrite);
        ASSERT_TRUE(catalog);
        ASSERT_TRUE((*catalog)->zap());
        ASSERT_TRUE((*catalog)->close());
    }
    ASSERT_TRUE(runKind(IncomeForm::Full, "KQKD"));
    EXPECT_TRUE(testing::openTableRows(file("SOCAI_CT"), {"sotk"}).empty());
    for (const auto& [code, amount] : amountsByCode(file("KQKD"))) EXPECT_EQ(amount, 0) << code;
}

TEST_F(IncomeStatementRunTest, TheFirstPageOfKqkdAndItsPdf) {
    closedMonth();
    ASSERT_TRUE(runKind(IncomeForm::Full, "KQKD"));
    const report::ComposedReport composed = testing::composeShown(set, file("KQKD"));
    testing::expectText(testing::sourceDir() / "tests" / "statements" / "expected" /
                            "kqkd_page1.txt",
                        testing::allText(composed));
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string pdf = testing::pdfText(composed, month.dataFolder());
    for (const char* word : {"KẾT QUẢ HOẠT ĐỘNG KINH DOANH", "Từ tháng 03/2024 đến tháng 03/2024",
                             "Doanh thu bán hàng và cung cấp dịch vụ", "12.000", "3.980",
                             "Lợi nhuận sau thuế thu nhập doanh nghiệp"})
        EXPECT_NE(pdf.find(word), std::string::npos) << word << "\n" << pdf;
}

// The result transfers 911 -> 421 (and back, for a loss) of a month's posting lines.
Decimal resultTransfer(const fs::path& dataFolder, data::Period month) {
    Decimal total;
    auto lines = table::Table::open(data::periodFile(dataFolder, "CTCT", month));
    EXPECT_TRUE(lines) << lines.message();
    if (!lines) return total;
    for ((*lines)->goTop(); !(*lines)->eof(); (*lines)->skip()) {
        const std::string tkno = text::trimmed((*lines)->getString("tkno"));
        const std::string tkco = text::trimmed((*lines)->getString("tkco"));
        if (tkno.starts_with("911") && tkco.starts_with("421")) total += (*lines)->getNumber("stno");
        if (tkno.starts_with("421") && tkco.starts_with("911")) total -= (*lines)->getNumber("stno");
    }
    return total;
}

TEST(IncomeStatementDemoTest, Line60IsTheResultTheClosingTransfersOverThreeDemoMonths) {
    testing::DemoMonths demo({1, 2024}, 3, 60);
    Decimal transfer;
    for (const data::Period month : demo.months()) {
        const Date last(month.year, month.month, Date::daysInMonth(month.year, month.month));
        auto posted = closing::postClosingEntries(demo.dataFolder(), month, last,
                                                  {.businessResult = true, .productionCost = true});
        ASSERT_TRUE(posted) << posted.message();
        EXPECT_GT(posted->linesPosted, 0);
        transfer += resultTransfer(demo.dataFolder(), month);
    }
    ASSERT_FALSE(transfer.isZero());
    testing::ProgramSet set(demo.session());
    const ledger::RangePeriod period{demo.months().front(), demo.months().back()};
    auto gathered = TONGHOP1(demo.dataFolder(), period, "KQKD", set.prompter);
    ASSERT_TRUE(gathered) << gathered.message();

    ASSERT_TRUE(computeIncomeStatement(demo.dataFolder(), IncomeForm::Full, set.prompter));
    const fs::path full = table::resolveTableFile(demo.dataFolder(), "KQKD.DBF");
    auto amounts = amountsByCode(full);
    EXPECT_EQ(Decimal(amounts["60"]), transfer);
    EXPECT_NE(amounts["01"], 0);
    EXPECT_NE(amounts["02"], 0);  // the demo's trade discounts
    EXPECT_EQ(amounts["10"], amounts["01"] - amounts["02"]);

    // The short form on the same range: its line 50 is the full form's, administrative
    // expenses (line 25) counted.
    ASSERT_NE(amounts["25"], 0);
    ASSERT_TRUE(computeIncomeStatement(demo.dataFolder(), IncomeForm::Short, set.prompter));
    auto shortForm = amountsByCode(full);
    EXPECT_EQ(shortForm["50"], amounts["50"]);
    EXPECT_EQ(shortForm["30"], amounts["30"]);

    ASSERT_TRUE(computeIncomeStatement(demo.dataFolder(), IncomeForm::Older, set.prompter));
    auto older = amountsByCode(table::resolveTableFile(demo.dataFolder(), "KQKD_MAU2.DBF"));
    EXPECT_EQ(Decimal(older["70"]), transfer);
    EXPECT_EQ(older["10"], amounts["10"]);
}

}  // namespace
}  // namespace quvel::statements
