// quvel-dataset demo --assets, checked on the tables it leaves: the register holds the files asked
// for, each of a department and a grouped code of the catalogs, booked by the depreciation rules'
// own figures (rates and coefficients worked out here); what the month posts is what the raw
// register and disposal rows add up to here; the depreciation check and the data check find
// nothing; and a month the roll carried the register into gets new files and its movements too.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "platform/table/table.h"
#include "platform/text/compare.h"
#include "quvel-dataset/demo_assets.h"
#include "quvel-dataset/run_tool.h"
#include "support/demo_months.h"
#include "support/file_bytes.h"
#include "support/headless_run.h"
#include "support/voucher_month.h"

namespace quvel::dataset {
namespace {

namespace fs = std::filesystem;
using testing::HeadlessOutcome;
using testing::runDataset;
using testing::VoucherMonth;

constexpr int kFiles = 30;

using Row = testing::FieldRow;
std::vector<Row> rowsOf(const fs::path& file) { return testing::fieldRows(file); }
long long number(const Row& row, const char* field) { return testing::wholeNumber(row, field); }
double decimal(const Row& row, const char* field) {
    const auto it = row.find(field);
    return it == row.end() || it->second.empty() ? 0 : std::stod(it->second);
}

// The month's tables and the catalogs of one data folder.
struct AssetMonth {
    AssetMonth(const fs::path& dataFolder, data::Period period)
        : files(rowsOf(data::periodFile(dataFolder, "KHTS", period))),
          disposals(rowsOf(data::periodFile(dataFolder, "GIAM", period))),
          lines(rowsOf(data::periodFile(dataFolder, "CTCT", period))),
          chart(rowsOf(data::periodFile(dataFolder, "TK", period))),
          codes(rowsOf(table::resolveTableFile(dataFolder, "TSCD.DBF"))),
          groups(rowsOf(table::resolveTableFile(dataFolder, "NHOMTSDM.DBF"))),
          departments(rowsOf(table::resolveTableFile(dataFolder, "BOPHAN.DBF"))),
          month(period) {}

    // A file bought this month: its invoice dated in the month.
    bool bought(const Row& file) const {
        const std::string date = file.at("ngayhd");
        char stem[8];
        std::snprintf(stem, sizeof stem, "%04d%02d", month.year, month.month);
        return date.starts_with(stem);
    }
    // The asset account of a file, by its code's group as the demo books it.
    std::string accountOf(const std::string& matscd) const {
        std::string group;
        for (const Row& code : codes)
            if (code.at("matscd") == matscd) group = code.at("manhom");
        for (const DemoAssetGroup& g : demoAssetGroups())
            if (g.code == group) return std::string(g.account);
        ADD_FAILURE() << "asset code " << matscd << " has no group of the demo";
        return "";
    }
    // The posting lines' sums by debit and credit account.
    std::map<std::pair<std::string, std::string>, long long> pairs() const {
        std::map<std::pair<std::string, std::string>, long long> sums;
        for (const Row& line : lines) sums[{line.at("tkno"), line.at("tkco")}] += number(line, "stno");
        return sums;
    }

    std::vector<Row> files, disposals, lines, chart, codes, groups, departments;
    data::Period month;
};

// Each file of a department and a grouped code of the catalogs, and its figures consistent.
void expectFilesOfTheCatalogs(const AssetMonth& m) {
    std::set<std::string> departments, groups, numbers;
    for (const Row& d : m.departments) departments.insert(d.at("mabophan"));
    for (const Row& g : m.groups) groups.insert(g.at("manhom"));
    for (const DemoDepartment& d : demoDepartments())
        EXPECT_TRUE(departments.count(std::string(d.code))) << d.code;
    for (const Row& code : m.codes) EXPECT_TRUE(groups.count(code.at("manhom"))) << code.at("matscd");
    for (const Row& file : m.files) {
        const std::string mahoso = file.at("mahoso");
        SCOPED_TRACE("file " + mahoso);
        EXPECT_TRUE(numbers.insert(mahoso).second);
        EXPECT_EQ(mahoso.size(), 4u);
        EXPECT_TRUE(departments.count(file.at("mabophan"))) << file.at("mabophan");
        EXPECT_FALSE(m.accountOf(file.at("matscd")).empty());
        const long long cost = number(file, "thanhtien"), accumulated = number(file, "hmlkktcq");
        const long long khkn = number(file, "khkn");
        if (number(file, "soluong") > 0) EXPECT_GT(cost, 0);
        EXPECT_LE(accumulated + khkn, cost + number(file, "dc_ng"));
        EXPECT_GE(khkn, 0);
        EXPECT_EQ(number(file, "gtcl"), cost - accumulated);
        EXPECT_EQ(number(file, "gtclcks"), cost + number(file, "dc_ng") - accumulated - khkn);
        if (file.at("mappkh") != "03") EXPECT_LE(number(file, "tgdakh"), number(file, "sothangkh"));
        // The declining balance's rate and coefficient as the form proposes them: 100 over the
        // years, and 1.5 up to four years, 2 for five or six, 2.5 from seven.
        if (file.at("mappkh") == "02") {
            const long long years = number(file, "sothangkh") / 12;
            EXPECT_NEAR(decimal(file, "tylekh"), 100.0 / years, 0.00005);
            EXPECT_EQ(decimal(file, "hesodc"), years <= 4 ? 1.5 : years <= 6 ? 2.0 : 2.5);
        }
        if (file.at("mappkh") == "03") EXPECT_GT(number(file, "sanluongtk"), 0);
    }
}

// What the month posts against the raw register and disposal rows, summed here.
void expectPostingsOfTheFiles(const AssetMonth& m) {
    std::map<std::pair<std::string, std::string>, long long> expected;
    std::map<std::string, long long> openings;
    std::map<std::string, std::string> accountOfFile;
    std::map<std::string, std::string> expenseOf;
    for (const DemoDepartment& d : demoDepartments())
        expenseOf[std::string(d.code)] = std::string(d.expenseAccount);
    for (const Row& file : m.files) {
        const std::string account = m.accountOf(file.at("matscd"));
        accountOfFile[file.at("mahoso")] = account;
        const long long cost = number(file, "thanhtien"), accumulated = number(file, "hmlkktcq");
        if (m.bought(file)) {
            // A second-hand file brings its accumulated depreciation; the seller is paid the rest.
            expected[{account, "331"}] += cost - accumulated;
            expected[{account, "2141"}] += accumulated;
        } else {
            openings[account] += cost;
            openings["2141"] -= accumulated;
        }
        expected[{account, "2412"}] += number(file, "dc_ng");
        expected[{expenseOf.at(file.at("mabophan")), "2141"}] += number(file, "khkn");
    }
    for (const Row& row : m.disposals) {
        const std::string account = accountOfFile.at(row.at("mahoso"));
        const long long depreciation = number(row, "hmlkktcq") + number(row, "khkn");
        expected[{"2141", account}] += depreciation;
        expected[{"811", account}] += number(row, "thanhtien") - depreciation;
    }
    const auto posted = m.pairs();
    for (const auto& [pair, amount] : expected) {
        const auto it = posted.find(pair);
        EXPECT_EQ(it == posted.end() ? 0 : it->second, amount) << pair.first << "/" << pair.second;
    }
    // Nothing else reaches the asset accounts or their depreciation.
    for (const auto& [pair, amount] : posted)
        if (pair.first.starts_with("211") || pair.second.starts_with("211") ||
            pair.first == "2141" || pair.second == "2141" || pair.second == "2412")
            EXPECT_TRUE(expected.count(pair)) << pair.first << "/" << pair.second << " " << amount;
    for (const Row& account : m.chart) {
        const auto it = openings.find(account.at("sotk"));
        if (it == openings.end()) continue;
        SCOPED_TRACE("opening of " + it->first);
        EXPECT_EQ(number(account, "sdno") - number(account, "sdco"), it->second);
    }
}

// The depreciation check headless: nothing to change, the register left byte for byte.
void expectTheCheckFindsNothing(const fs::path& root, const fs::path& registerFile) {
    const std::string before = testing::fileBytes(registerFile);
    const HeadlessOutcome check =
        runDataset({"run", "--root", root.string(), "kiemtra_ts", "--answer", "1", "--pdf",
                    (root / "check-pdf").string()});
    ASSERT_EQ(check.status, kExitOk) << check.err << check.out;
    EXPECT_EQ(check.out.find("question:"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("note: Chương trình đã kiểm lại số liệu xong!"), std::string::npos)
        << check.out;
    EXPECT_FALSE(fs::exists(root / "check-pdf" / "kqktts.pdf"));
    EXPECT_TRUE(testing::fileBytes(registerFile) == before) << "the check changed the register";
}

class DemoAssetMonthTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        s_month = new VoucherMonth;
        const HeadlessOutcome demo = runDataset({"demo", "--root", root().string(), "--vouchers",
                                                 "35", "--assets", std::to_string(kFiles)});
        ASSERT_EQ(demo.status, kExitOk) << demo.err;
    }
    static void TearDownTestSuite() {
        delete s_month;
        s_month = nullptr;
    }
    static fs::path root() { return s_month->dataFolder().parent_path(); }
    static AssetMonth month() { return AssetMonth(s_month->dataFolder(), s_month->period()); }

    static VoucherMonth* s_month;
};
VoucherMonth* DemoAssetMonthTest::s_month = nullptr;

TEST_F(DemoAssetMonthTest, TheRegisterHoldsTheFilesOfTheCatalogsOfEveryKind) {
    const AssetMonth m = month();
    ASSERT_EQ(m.files.size(), static_cast<size_t>(kFiles));
    expectFilesOfTheCatalogs(m);

    std::map<std::string, int> methods;
    int bought = 0, used = 0, changed = 0, old = 0;
    for (const Row& file : m.files) {
        ++methods[file.at("mappkh")];
        if (m.bought(file)) {
            ++bought;
            if (number(file, "hmlkktcq") > 0) ++used;
            else EXPECT_EQ(number(file, "tgdakh"), 0) << file.at("mahoso");
        } else {
            ++old;
            EXPECT_GT(number(file, "tgdakh") + number(file, "hmlkktcq"), 0) << file.at("mahoso");
        }
        if (number(file, "dc_ng") > 0) ++changed;
        const long long life = number(file, "sothangkh");
        if (file.at("mappkh") == "01") {
            EXPECT_GE(life, 36);
            EXPECT_LE(life, 120);
        }
    }
    EXPECT_GT(methods["01"], kFiles / 2);
    EXPECT_GE(methods["02"], 1);
    EXPECT_GE(methods["03"], 1);
    EXPECT_GT(old, bought);
    EXPECT_GE(bought, 3);
    EXPECT_EQ(used, 1);
    EXPECT_GE(changed, 1);

    // Disposals: within the file; the last units go with the whole cost.
    ASSERT_FALSE(m.disposals.empty());
    for (const Row& row : m.disposals) {
        SCOPED_TRACE("disposal of " + row.at("mahoso"));
        const Row* file = nullptr;
        for (const Row& f : m.files)
            if (f.at("mahoso") == row.at("mahoso")) file = &f;
        ASSERT_TRUE(file);
        EXPECT_FALSE(m.bought(*file));
        EXPECT_GT(number(row, "soluong"), 0);
        EXPECT_LE(number(row, "soluong"), number(*file, "soluong"));
        EXPECT_GT(number(row, "thanhtien"), 0);
        EXPECT_LE(number(row, "thanhtien"), number(*file, "thanhtien") + number(*file, "dc_ng"));
        EXPECT_LE(number(row, "hmlkktcq"), number(*file, "hmlkktcq"));
        EXPECT_LE(number(row, "khkn"), number(*file, "khkn"));
        EXPECT_EQ(number(row, "gtcl"), number(row, "thanhtien") - number(row, "hmlkktcq"));
        if (number(row, "soluong") == number(*file, "soluong")) {
            EXPECT_EQ(number(row, "thanhtien"), number(*file, "thanhtien"));
            EXPECT_EQ(number(row, "hmlkktcq"), number(*file, "hmlkktcq"));
            EXPECT_EQ(number(row, "khkn"), number(*file, "khkn"));
        }
    }
}

TEST_F(DemoAssetMonthTest, ThePostingsAreTheFilesFigures) {
    const AssetMonth m = month();
    expectPostingsOfTheFiles(m);
    const auto posted = m.pairs();
    for (const char* expense : {"6274", "6414", "6424"})
        EXPECT_GT(posted.count({expense, "2141"}) ? posted.at({expense, "2141"}) : 0, 0) << expense;
}

TEST_F(DemoAssetMonthTest, TheDepreciationCheckAndTheDataCheckFindNothing) {
    expectTheCheckFindsNothing(root(), s_month->file("KHTS"));
    const fs::path pdf = root() / "data-check-pdf";
    const HeadlessOutcome check = runDataset(
        {"run", "--root", root().string(), "kiemtra", "--answer", "1", "--pdf", pdf.string()});
    ASSERT_EQ(check.status, kExitOk) << check.err << check.out;
    std::vector<std::string> written;
    if (fs::exists(pdf))
        for (const auto& entry : fs::directory_iterator(pdf)) written.push_back(entry.path().filename());
    EXPECT_EQ(written, std::vector<std::string>{}) << check.out;
}

TEST(DemoAssets, AloneTheyFillTheRegisterAndPostOnlyTheirVouchers) {
    VoucherMonth month;
    const HeadlessOutcome demo =
        runDataset({"demo", "--root", month.dataFolder().parent_path().string(), "--assets", "5"});
    ASSERT_EQ(demo.status, kExitOk) << demo.err;
    const AssetMonth m(month.dataFolder(), month.period());
    EXPECT_EQ(m.files.size(), 5u);
    expectFilesOfTheCatalogs(m);
    expectPostingsOfTheFiles(m);
    for (const Row& line : m.lines)
        EXPECT_FALSE(line.at("sophieuk").empty()) << line.at("tkno") << "/" << line.at("tkco");
}

// A chart without one of the accounts the files post to refuses the asset side, naming the
// account, before any file is written.
TEST(DemoAssets, AChartWithoutAnAssetAccountIsRefusedByName) {
    VoucherMonth month;
    {
        auto chart = table::Table::open(month.file("TK"), nullptr, table::OpenMode::ReadWrite);
        ASSERT_TRUE(chart.isOk()) << chart.message();
        bool found = false;
        for ((*chart)->goTop(); !(*chart)->eof() && !found; (*chart)->skip(1))
            if (text::trimmed((*chart)->getString("sotk")) == "6274") {
                ASSERT_TRUE((*chart)->deleteCurrent().isOk());
                found = true;
            }
        ASSERT_TRUE(found);
        ASSERT_TRUE((*chart)->close().isOk());
    }
    const HeadlessOutcome demo =
        runDataset({"demo", "--root", month.dataFolder().parent_path().string(), "--assets", "5"});
    EXPECT_EQ(demo.status, kExitFailed);
    EXPECT_NE(demo.err.find("the chart has no account 6274"), std::string::npos) << demo.err;
    EXPECT_TRUE(rowsOf(month.file("KHTS")).empty());
}

// Two months: the roll carries the register (each file's depreciation by the rules) and the
// demo adds to it, posting the second month's movements.
TEST(DemoAssets, ARolledMonthAddsToTheCarriedRegister) {
    const testing::DemoMonths months({1, 2024}, 2, 14, "assets", {}, 20);
    const data::Period second = months.months().back();
    const AssetMonth first(months.dataFolder(), months.months().front());
    const AssetMonth m(months.dataFolder(), second);
    ASSERT_EQ(first.files.size(), 20u);
    ASSERT_EQ(m.files.size(), 24u);  // a fifth more, bought in the second month
    int bought = 0;
    for (const Row& file : m.files) bought += m.bought(file) ? 1 : 0;
    EXPECT_EQ(bought, 4);
    expectFilesOfTheCatalogs(m);
    // The openings are the balances the roll carried; they agree with the carried files.
    expectPostingsOfTheFiles(m);
    expectTheCheckFindsNothing(months.root(), data::periodFile(months.dataFolder(), "KHTS", second));
}

// A file the first month disposed of in part is disposed of again in the second: the first such
// file still holding units and not depreciated by output.
TEST(DemoAssets, TheSecondMonthDisposesOfMoreOfAFileTheFirstDisposedOfInPart) {
    const testing::DemoMonths months({1, 2024}, 2, 14, "assets", {}, 20);
    const AssetMonth first(months.dataFolder(), months.months().front());
    const AssetMonth second(months.dataFolder(), months.months().back());
    std::string again;
    for (const Row& disposal : first.disposals) {
        for (const Row& file : second.files)
            if (file.at("mahoso") == disposal.at("mahoso") && number(file, "soluong") > 0 &&
                file.at("mappkh") != "03")
                again = file.at("mahoso");
        if (!again.empty()) break;
    }
    ASSERT_FALSE(again.empty()) << "the first month disposes of no file in part";
    bool disposedAgain = false;
    for (const Row& disposal : second.disposals) disposedAgain |= disposal.at("mahoso") == again;
    EXPECT_TRUE(disposedAgain) << again;
    // Its postings are the month's like any other disposal's.
    expectPostingsOfTheFiles(second);
}

}  // namespace
}  // namespace quvel::dataset
