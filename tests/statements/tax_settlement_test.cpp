// The income tax settlement return: the tax of a taxable income (the rate, rounded half away
// from zero, 0 on a loss) and the return's lines as values over pair rows made from posting
// lines (the deductions moved into revenue counted in A1 only for the marked accounts, the
// subtotals, the signed income, a template without lines); then the branch as the statement run
// calls it over the installed catalog and template, with the layout TKQT previewed and printed,
// its export copy, and the first page read back from its PDF.
#include "statements/tax_settlement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>

#include "data/range_tables.h"
#include "data/settings_table.h"
#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "shell/drive_path.h"
#include "shell/reports/range_settings.h"
#include "statements/statement_run.h"
#include "statements/trial_balance_fixture.h"
#include "support/voucher_month.h"

namespace quvel::statements {
namespace {

namespace fs = std::filesystem;
using text::Decimal;

TEST(IncomeTaxDueTest, TheRateOfTheIncomeRoundedHalfAwayFromZeroAndNothingOnALoss) {
    struct Case {
        const char* income;
        long long rate;
        long long tax;
    };
    const Case cases[] = {
        {"1000001", 20, 200'000},  // 200,000.2
        {"1000003", 20, 200'001},  // 200,000.6
        {"1000000", 20, 200'000},
        {"12.5", 20, 3},  // 2.5: halves go away from zero
        {"5", 20, 1},
        {"1000001", 28, 280'000},  // 280,000.28
        {"1000002", 28, 280'001},  // 280,000.56
        {"25", 28, 7},             // 7.00
        {"5", 28, 1},              // 1.40
        {"12.5", 28, 4},           // 3.5
        {"0", 20, 0},
        {"-1", 20, 0},
        {"-1000002", 28, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(incomeTaxDue(*Decimal::parse(c.income), Decimal(c.rate)), Decimal(c.tax))
            << c.income << " at " << c.rate << "%";
    // A rate with a fraction: 1,000,000 x 22.5%.
    EXPECT_EQ(incomeTaxDue(Decimal(1'000'000), *Decimal::parse("22.5")), Decimal(225'000));
}

PostingAmounts posting(const char* tkno, const char* tkco, long long amount) {
    return {tkno, tkco, Decimal(amount), Decimal(amount)};
}

std::vector<PairRow> pairsOf(const std::vector<StatementAccount>& catalog,
                             const std::vector<PostingAmounts>& lines) {
    std::vector<PairRow> rows;
    for (const StatementAccount& account : catalog) {
        auto own = pairRowsOf(account, lines);
        rows.insert(rows.end(), own.begin(), own.end());
    }
    return rows;
}

// A return's lines as the installed template gives them (the codes and accounts that matter).
const std::vector<TaxSettlementLine> kLines = {
    {"", "", "", false},          {"A1", "511", "911", true},   {"A2", "", "", false},
    {"A3", "", "", false},        {"A4", "521", "511", false},  {"A5", "", "", false},
    {"A6", "531", "511", false},  {"A7", "", "", false},        {"A8", "515", "911", true},
    {"A9", "", "", false},        {"A10", "632", "911", false}, {"A11", "641", "911", false},
    {"A12", "642", "911", false}, {"A13", "635", "911", false}, {"A14", "635", "", true},
    {"A15", "", "", false},       {"A16", "711", "911", true},  {"A17", "811", "911", false},
    {"A18", "", "", false},       {"A19", "", "", false},       {"B31", "", "", false},
    {"B32", "", "", false},       {"C1", "", "", false},        {"C2", "", "", false},
    {"C7", "", "", false},
};

std::map<std::string, long long> byCode(const std::vector<TaxSettlementLine>& lines,
                                        const std::vector<Decimal>& amounts) {
    std::map<std::string, long long> out;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!lines[i].maso.empty()) out[lines[i].maso] = amounts[i].wholePart();
    return out;
}

const std::vector<StatementAccount> kCatalog = {
    {"511", "", true},  {"515", "", false}, {"521", "", true},  {"531", "", false},
    {"632", "", false}, {"635", "", false}, {"641", "", false}, {"642", "", false},
    {"711", "", false}, {"811", "", false},
};

// A closed range: revenue, a discount and a return moved into revenue, costs, other income.
std::vector<PostingAmounts> closedRange(long long revenue, long long cost) {
    return {
        posting("131", "5111", revenue), posting("5211", "131", 300),
        posting("531", "131", 200),      posting("632", "156", cost),
        posting("6421", "1111", 400),    posting("1121", "515", 60),
        posting("635", "1111", 90),      posting("1111", "711", 50),
        posting("811", "1111", 20),      posting("5111", "5211", 300),
        posting("5111", "531", 200),     posting("5111", "911", revenue - 500),
        posting("911", "632", cost),     posting("515", "911", 60),
        posting("911", "6421", 400),     posting("911", "635", 90),
        posting("711", "911", 50),       posting("911", "811", 20),
    };
}

TEST(TaxSettlementAmountsTest, TheLinesOfAClosedRangeWithTheTaxOnItsIncome) {
    // 642 is marked a leaf here: its postings stand on 6421, so A12 takes nothing.
    const auto amounts = byCode(
        kLines, taxSettlementAmounts(kLines, pairsOf(kCatalog, closedRange(2'000'000, 800'000)),
                                     Decimal(20)));
    // A1 = 1,999,500 closed into 911 + 300 + 200 deductions = the gross 2,000,000.
    EXPECT_EQ(amounts.at("A1"), 2'000'000);
    EXPECT_EQ(amounts.at("A4"), 300);
    EXPECT_EQ(amounts.at("A6"), 200);
    EXPECT_EQ(amounts.at("A3"), 500);
    EXPECT_EQ(amounts.at("A8"), 60);
    EXPECT_EQ(amounts.at("A10"), 800'000);
    EXPECT_EQ(amounts.at("A12"), 0);
    EXPECT_EQ(amounts.at("A9"), 800'000);
    EXPECT_EQ(amounts.at("A13"), 90);
    EXPECT_EQ(amounts.at("A14"), 90);  // a line outside the rules keeps its line sum
    const long long a15 = 2'000'000 - 500 + 60 - 800'000 - 90;
    EXPECT_EQ(amounts.at("A15"), a15);
    EXPECT_EQ(amounts.at("A18"), 30);
    for (const char* code : {"A19", "B31", "B32"}) EXPECT_EQ(amounts.at(code), a15 + 30) << code;
    EXPECT_EQ(amounts.at("C1"), 239'900);  // 1,199,500 x 20%
    EXPECT_EQ(amounts.at("C7"), amounts.at("C1"));
    EXPECT_EQ(amounts.at("C2"), 0);
    EXPECT_EQ(amounts.at("A2"), 0);
}

TEST(TaxSettlementAmountsTest, TheIncomeAtTheRoundingEdgesAndALossAtBothRates) {
    struct Case {
        const char* name;
        long long revenue, cost;
        long long income;
        long long rate, tax;
    };
    // The income is revenue - 500 deductions + 60 - cost - 90 + 30 (642 takes nothing here).
    const Case cases[] = {
        {"1,000,001 at 28%", 1'800'501, 800'000, 1'000'001, 28, 280'000},
        {"1,000,002 at 28%", 1'800'502, 800'000, 1'000'002, 28, 280'001},
        {"1,000,002 at 20%", 1'800'502, 800'000, 1'000'002, 20, 200'000},
        {"1,000,003 at 20%", 1'800'503, 800'000, 1'000'003, 20, 200'001},
        {"a loss at 20%", 500'000, 800'000, -300'500, 20, 0},
        {"a loss at 28%", 500'000, 800'000, -300'500, 28, 0},
        {"nothing", 500, 0, 0, 20, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto amounts =
            byCode(kLines, taxSettlementAmounts(
                               kLines, pairsOf(kCatalog, closedRange(c.revenue, c.cost)),
                               Decimal(c.rate)));
        EXPECT_EQ(amounts.at("A15") + amounts.at("A18"), c.income);
        for (const char* code : {"A19", "B31", "B32"}) EXPECT_EQ(amounts.at(code), c.income);
        EXPECT_EQ(amounts.at("C1"), c.tax);
        EXPECT_EQ(amounts.at("C7"), c.tax);
    }
}

TEST(TaxSettlementAmountsTest, ReturnsMovedIntoRevenueRaiseA1OnlyWhen531IsMarked) {
    // 531 on no line of its own: only A1's correction reads it.
    std::vector<TaxSettlementLine> lines = {{"A1", "511", "911", true}, {"A15", "", "", false}};
    const std::vector<PostingAmounts> postings = {
        posting("131", "5111", 10'000), posting("531", "131", 700), posting("5111", "531", 700),
        posting("5111", "911", 9'300)};
    std::vector<StatementAccount> catalog = {{"511", "", true}, {"531", "", false}};
    auto amounts = byCode(lines, taxSettlementAmounts(lines, pairsOf(catalog, postings), Decimal(20)));
    EXPECT_EQ(amounts.at("A1"), 10'000);
    EXPECT_EQ(amounts.at("A15"), 10'000);
    catalog.pop_back();  // 531 not marked
    amounts = byCode(lines, taxSettlementAmounts(lines, pairsOf(catalog, postings), Decimal(20)));
    EXPECT_EQ(amounts.at("A1"), 9'300);
    // 512's credits come in whatever their counter account; 517's do not.
    const std::vector<PostingAmounts> internal = {posting("136", "512", 400),
                                                  posting("1121", "517", 90)};
    catalog = {{"512", "", false}, {"517", "", false}};
    amounts = byCode(lines, taxSettlementAmounts(lines, pairsOf(catalog, internal), Decimal(20)));
    EXPECT_EQ(amounts.at("A1"), 400);
}

TEST(TaxSettlementAmountsTest, ATemplateWithoutTheSubtotalLinesStillSumsTheirParts) {
    // No A3, A9, A18 or C1 rows: A15 takes A3 and A9 as the sums of their parts; C7 still gets
    // the tax. A1 stands before A10 to A19, and A1 as a line is that row, not their sum.
    const std::vector<TaxSettlementLine> lines = {
        {"A1", "511", "911", true},  {"A10", "632", "911", false}, {"A15", "", "", false},
        {"A16", "711", "911", true}, {"A17", "811", "911", false}, {"A19", "", "", false},
        {"C7", "", "", false},
    };
    const auto amounts =
        byCode(lines, taxSettlementAmounts(lines, pairsOf(kCatalog, closedRange(1'000'000, 600'000)),
                                           Decimal(28)));
    EXPECT_EQ(amounts.at("A1"), 1'000'000);
    // No A4 to A8 or A13 row: the gross revenue less the cost.
    EXPECT_EQ(amounts.at("A15"), 1'000'000 - 600'000);
    EXPECT_EQ(amounts.at("A19"), 400'030);
    EXPECT_EQ(amounts.at("C7"), 112'008);  // 112,008.4
}

// The branch over the installed data set.
shell::Session monthSession(const fs::path& dataFolder) {
    shell::Session session;
    shell::setFolders(session, dataFolder.parent_path());
    session.drepo = testing::sourceDir() / "resources" / "reports" / "DREPORT";
    session._th = "03";
    session._nm = "2024";
    session.m_tencongty = testing::vniBytes("Công ty TNHH Kế toán Sông Hồng");
    session.m_diachi = testing::vniBytes("25 Phố Huế, Hai Bà Trưng, Hà Nội");
    session.m_tenct = "Quvel";
    return session;
}

class TaxSettlementRunTest : public ::testing::Test {
  protected:
    TaxSettlementRunTest() : set(monthSession(month.dataFolder())) {}

    void gathered(const char* tkno, const char* tkco, long long amount) {
        auto lines = table::Table::open(file("CTCTTH"), &data::rangePostingLineLayout(),
                                        table::OpenMode::ReadWrite);
        ASSERT_TRUE(lines) << lines.message();
        const std::string value = std::to_string(amount);
        ASSERT_TRUE(
            (*lines)->appendRow({{"tkno", "tkco", "stno", "stco"}, {tkno, tkco, value, value}}));
        ASSERT_TRUE((*lines)->close());
    }
    fs::path file(std::string_view stem) const {
        return table::resolveTableFile(month.dataFolder(), std::string(stem) + ".DBF");
    }
    std::map<std::string, long long> amounts() const {
        std::map<std::string, long long> out;
        for (const auto& row : testing::openTableRows(file("QTTNDN"), {"maso", "sotien"})) {
            const std::string code = text::trimmed(row[0]);
            if (!code.empty()) out[code] = Decimal::parse(row[1])->wholePart();
        }
        return out;
    }
    Status run() {
        StatementRun run{set.context, set.reports, {{1, 2024}, {3, 2024}}, "TKQT"};
        return tkqt(run);
    }

    testing::VoucherMonth month;
    testing::ProgramSet set;
};

TEST_F(TaxSettlementRunTest, TheInstalledReturnOverAClosedRangeShownPrintedAndCopied) {
    for (const auto& p : closedRange(3'000'000, 1'200'000))
        gathered(p.tkno.c_str(), p.tkco.c_str(), p.stno.wholePart());
    ASSERT_TRUE(run());
    const auto got = amounts();
    // The installed template reads every deduction on A4 (the catalog marks 521 as a whole;
    // 531 is not marked, so the return moved into revenue counts in neither A1 nor A3).
    const long long a1 = 3'000'000 - 200;
    const long long a15 = a1 - 300 + 60 - (1'200'000 + 400) - 90;
    const std::map<std::string, long long> expected = {
        {"A1", a1},  {"A2", 0},         {"A3", 300},       {"A4", 300},       {"A5", 0},
        {"A6", 0},   {"A7", 0},         {"A8", 60},        {"A9", 1'200'400}, {"A10", 1'200'000},
        {"A11", 0},  {"A12", 400},      {"A13", 90},       {"A14", 90},       {"A15", a15},
        {"A16", 50}, {"A17", 20},       {"A18", 30},       {"A19", a15 + 30}, {"B1", 0},
        {"B2", 0},   {"B31", a15 + 30}, {"B32", a15 + 30}, {"C1", 359'820},   {"C2", 0},
        {"C3", 0},   {"C4", 0},         {"C5", 0},         {"C6", 0},         {"C7", 359'820}};
    EXPECT_EQ(got, expected);  // C1: 1,799,100 x the installed 20%

    ASSERT_EQ(set.reports.shown().size(), 1u);
    EXPECT_EQ(set.reports.shown()[0].name, "TKQT");
    EXPECT_EQ(set.reports.shown()[0].mode, report::ShowMode::PreviewThenPrint);
    EXPECT_TRUE(fs::exists(table::resolveTableFile(set.exportFolder(), "QTTNDN.DBF")));
    // SOCAI_CT holds the pair rows of the code KQKD: no NSNN account among them.
    for (const auto& row : testing::openTableRows(file("SOCAI_CT"), {"sotk"}))
        EXPECT_FALSE(text::trimmed(row[0]).starts_with("333")) << row[0];
}

// The settings table as a data folder made before the rate became a setting holds it: every
// other field with its bytes, no ts_tndn.
void dropRateSetting(const fs::path& dataFolder) {
    const fs::path file = table::resolveTableFile(dataFolder, "BienChung.dbf");
    table::RecordLayout older = data::settingsLayout();
    std::erase_if(older.fields, [](const table::FieldDef& f) { return f.name == "ts_tndn"; });
    table::RowValues row;
    {
        auto settings = table::Table::open(file);
        ASSERT_TRUE(settings) << settings.message();
        (*settings)->goTop();
        for (const table::FieldDef& field : older.fields) {
            row.names.push_back(field.name);
            row.values.emplace_back((*settings)->raw((*settings)->fieldIndex(field.name)));
        }
    }
    fs::remove(file);
    auto created = table::Table::create(file, older);
    ASSERT_TRUE(created) << created.message();
    ASSERT_TRUE((*created)->appendRow(row));
    ASSERT_TRUE((*created)->close());
}

TEST_F(TaxSettlementRunTest, TheRateIsTheSettingShownInTheReturnAndTheRateInForceWithoutIt) {
    for (const auto& p : closedRange(3'000'000, 1'200'000))
        gathered(p.tkno.c_str(), p.tkco.c_str(), p.stno.wholePart());
    const long long income = 3'000'000 - 200 - 300 + 60 - 1'200'400 - 90 + 30;
    ASSERT_EQ(income, 1'799'100);
    struct Case {
        const char* name;
        std::function<void()> settle;
        long long tax;
        const char* shown;
    };
    const auto setRate = [this](const char* rate) {
        return [this, rate] { ASSERT_TRUE(shell::writeSettings(month.dataFolder(), {{"ts_tndn", std::string(rate)}})); };
    };
    const Case cases[] = {
        {"installed", [] {}, 359'820, "Thuế suất thuế thu nhập doanh nghiệp: 20%"},
        {"28 set", setRate("28"), 503'748, "Thuế suất thuế thu nhập doanh nghiệp: 28%"},
        {"22.5 set", setRate("22.5"), 404'798, "Thuế suất thuế thu nhập doanh nghiệp: 22,5%"},
        {"blank", setRate(""), 359'820, "Thuế suất thuế thu nhập doanh nghiệp: 20%"},
        {"an older folder", [this] { dropRateSetting(month.dataFolder()); }, 359'820,
         "Thuế suất thuế thu nhập doanh nghiệp: 20%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.settle();
        ASSERT_TRUE(run());
        const auto got = amounts();
        EXPECT_EQ(got.at("C1"), c.tax);
        EXPECT_EQ(got.at("C7"), c.tax);
        const std::string* shown = set.reports.shown().back().parameters.find("thuesuat");
        ASSERT_TRUE(shown);
        EXPECT_EQ(*shown, testing::vniBytes(c.shown));
    }
    EXPECT_TRUE(set.prompter.boxes().empty());
}

TEST_F(TaxSettlementRunTest, ALossGivesNoTaxAndThePagesAreKeptAndReadBackFromTheirPdf) {
    for (const auto& p : closedRange(1'000'000, 1'500'000))
        gathered(p.tkno.c_str(), p.tkco.c_str(), p.stno.wholePart());
    ASSERT_TRUE(run());
    const auto got = amounts();
    const long long income = 1'000'000 - 200 - 300 + 60 - 1'500'400 - 90 + 30;
    EXPECT_EQ(got.at("A19"), income);
    EXPECT_EQ(got.at("B31"), income);
    EXPECT_EQ(got.at("C1"), 0);
    EXPECT_EQ(got.at("C7"), 0);

    const report::ComposedReport composed = testing::composeShown(set, file("QTTNDN"));
    testing::expectText(
        testing::sourceDir() / "tests" / "statements" / "expected" / "tkqt_pages.txt",
        testing::allText(composed));
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string pdf = testing::pdfText(composed, month.dataFolder());
    for (const char* word : {"TỜ KHAI QUYẾT TOÁN THUẾ THU NHẬP DOANH NGHIỆP",
                             "Từ tháng 01/2024 đến tháng 03/2024", "Công ty TNHH Kế toán Sông Hồng",
                             "Doanh thu bán hàng hoá, dịch vụ", "A19", "C7", "999.800", "-500.900",
                             "Thuế suất thuế thu nhập doanh nghiệp: 20%"})
        EXPECT_NE(pdf.find(word), std::string::npos) << word << "\n" << pdf;
}

TEST(InstalledTaxSettlementTest,
     EveryAccountOfTheReturnIsMarkedKqkdAndEveryCodeOfTheRulesHasItsLine) {
    testing::VoucherMonth month;
    auto fileOf = [&](std::string_view stem) {
        return table::resolveTableFile(month.dataFolder(), std::string(stem) + ".DBF");
    };
    std::map<std::string, std::string> marked;
    for (const auto& row : testing::openTableRows(fileOf("SOTK"), {"sotk", "ghichu"}))
        marked[text::trimmed(row[0])] = text::trimmed(row[1]);
    std::vector<std::string> codes;
    for (const auto& row : testing::openTableRows(fileOf("QTTNDN"), {"maso", "socai", "tkdu"})) {
        codes.push_back(text::trimmed(row[0]));
        const std::string socai = text::trimmed(row[1]);
        if (socai.empty()) continue;
        EXPECT_EQ(marked[socai], "KQKD") << socai;
    }
    for (const char* code :
         {"A1",  "A3",  "A4",  "A5",  "A6",  "A7",  "A8",  "A9",  "A10", "A11", "A12",
          "A13", "A15", "A16", "A17", "A18", "A19", "B31", "B32", "C1",  "C7"}) {
        // The line a code names is the first whose code begins with it: that must be its own.
        const auto first = std::find_if(codes.begin(), codes.end(),
                                        [&](const std::string& c) { return c.starts_with(code); });
        ASSERT_NE(first, codes.end()) << code;
        EXPECT_EQ(*first, code);
    }
}

}  // namespace
}  // namespace quvel::statements
